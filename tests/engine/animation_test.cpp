/*
 * Plays clips through an Animator frame by frame and judges the result by the root bone's height,
 * the current state and the events received. The animator cases build a five-bone puppet in memory
 * and read its state machine from a JSON literal, so bones, parameters and states are addressed by
 * enum index. The fixture moves the body and steps the engine, and poses are then read back from
 * the animator. The model cases assemble a binary glTF from JSON and floats and corrupt it to see
 * it refused. The last case draws a real character offscreen and compares pixels.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/assets/data.h"
#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Serves for positions and for unit directions alike; on a direction, 0.02 allows an error of
// about one degree.
MATCHER_P(IsAt, point, "") {
    *result_listener << "is at " << arg.x << " " << arg.y << " " << arg.z;
    return Distance(arg, point) < 0.02f;
}

// The values of these three enums are used as indices, so their order must match the skeleton in
// Puppet() and the parameters and states in kPuppetMachine.
enum PuppetBone { kRoot, kShoulder, kElbow, kHand, kHead };
enum PuppetParameter { kSideways, kAhead, kIsBusy, kKick, kFall };
enum PuppetState { kMove, kBusy, kKicking, kFalling };

/// Each clip holds the root at a height of its own, so a pose tells which clips are in it.
std::shared_ptr<Model> Puppet() {
    auto model = std::make_shared<Model>();
    // The elbow sits 0.1 off the straight line from shoulder to hand, which makes each half of the
    // arm sqrt(0.25 + 0.01), about 0.51, long. The hand goal test counts on that length.
    model->skeleton = {{"Root"},
                       {"Shoulder", kRoot, {{0.0f, 1.0f, 0.0f}}},
                       {"Elbow", kShoulder, {{0.5f, 0.0f, -0.1f}}},
                       {"Hand", kElbow, {{0.5f, 0.0f, 0.1f}}},
                       {"Head", kRoot, {{0.0f, 1.5f, 0.0f}}}};
    // Makes a clip of one second with one track per bone, so the 5 must grow with the skeleton. A
    // single key at time 0 holds the root still for the whole clip. Use the returned reference in
    // the same statement, since a later emplace_back may move the clips.
    const auto add = [&](std::string name, float height, float travelSpeed = 0.0f) -> Clip& {
        Clip& clip = model->clips.emplace_back(Clip{std::move(name), 1.0f, travelSpeed, std::vector<Clip::Track>(5)});
        clip.tracks[kRoot].position = {{0.0f}, {kUp * height}};
        return clip;
    };
    add("Idle", 0.0f);
    add("Walk", 1.0f, 1.0f);
    add("Run", 2.0f, 3.0f);
    add("Side", 4.0f, 1.0f);
    add("Busy", 10.0f).events = {{"Tick", 0.5f}};
    add("Kick", 20.0f).events = {{"Start", 0.0f}, {"Contact", 0.2f}, {"Late", 0.85f}};
    add("Fall", 30.0f);
    add("Wave", 40.0f).tracks[kElbow].position = {{0.0f}, {{0.5f, 1.0f, -0.1f}}};
    return model;
}

// Move has no condition for Kick because "fromAnyState" supplies it, while Fall can be entered by
// trigger from Move alone. The second layer covers just the shoulder's branch. The mistake test
// edits exact snippets of this text, so a change in wording or spacing here must be repeated
// there.
constexpr std::string_view kPuppetMachine = R"({
    "parameters": {"Sideways": "Float", "Ahead": "Float", "IsBusy": "Bool", "Kick": "Trigger", "Fall": "Trigger"},
    "steering": {"sideways": "Sideways", "forward": "Ahead", "topSpeed": 5},
    "lookAt": {"Head": 1},
    "layers": [
        {"states": {
            "Move": {"gaits": {"idle": "Idle", "headings": [["Walk", "Run"], ["Side"], ["Side"], ["Side"]]}, "lookAt": 1,
                     "transitions": [{"to": "Busy", "if": "IsBusy", "fade": 1}, {"to": "Fall", "if": "Fall"}]},
            "Busy": {"loops": true, "transitions": [{"to": "Move", "unless": "IsBusy", "fade": 1}]},
            "Kick": {"transitions": [{"to": "Move", "fade": 0.1}]},
            "Fall": {"transitions": [{"to": "Move", "runOffAfter": 0.3}]}},
         "fromAnyState": [{"to": "Kick", "if": "Kick"}]},
        {"bones": ["Shoulder"], "states": {"Wave": {}}}]})";

std::shared_ptr<StateMachine> PuppetMachine(std::string_view text = kPuppetMachine) {
    // The model has to be in place before the file is read, because the file names bones and clips
    // that are looked up in it.
    auto machine = std::make_shared<StateMachine>(StateMachine{.model = Puppet()});
    ReadData(Data::Parse(text, "Puppet.json"), *machine);
    return machine;
}

// Replaces the first match. If the snippet is absent, find gives npos and replace throws
// std::out_of_range, so an outdated snippet fails its test instead of leaving the text unchanged.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class Animation : public EngineTest {
protected:
    Animation() {
        // The names are copied into strings because a string_view does not own its characters.
        animator_.onEvent.Connect(animator_, [this](std::string_view name) { events_.emplace_back(name); });
    }

    // The blend of clips read as one number: halfway between Idle at 0 and Busy at 10, the root
    // stands at 5.
    float Height() const { return animator_.BoneInModel(kRoot).position.y; }

    // The body is moved before the step, so that the step finds the distance already covered.
    // Scaling by frameSeconds makes the velocity one per second at whatever frame length is set.
    void Travel(Vec3 velocity, int frames = 60) {
        for (int frame = 0; frame < frames; ++frame) {
            body_.SetPosition(body_.Position() + velocity * static_cast<float>(frameSeconds));
            Step();
        }
    }

    Object& body_ = Object::Create("Puppet");
    Animator& animator_ = body_.Add<Animator>(PuppetMachine());
    std::vector<std::string> events_;
};

// At 10 frames a second and speed 25 one frame spans 2.5 seconds of clip, so the whole kick, with
// its three events, passes inside a single frame. Ending in kMove also gives the next round the
// same starting state.
TEST_F(Animation, EventsFireExactlyOnceAtAnyFrameRate) {
    for (const double rate : {10.0, 30.0, 50.0, 144.0, 1000.0}) {
        for (const float speed : {1.0f, 25.0f}) {
            SCOPED_TRACE(testing::Message() << rate << " frames a second at speed " << speed);
            frameSeconds = 1.0 / rate;
            animator_.speed = speed;
            events_.clear();
            animator_.SetTrigger(kKick);
            StepFor(1.5s);
            EXPECT_THAT(events_, ElementsAre("Start", "Contact", "Late"));
            EXPECT_EQ(animator_.CurrentState(), kMove);
        }
    }
}

// Each step advances the clip by 0.1 * 26 = 2.6 laps. The first passes the tick at 0.5, 1.5 and
// 2.5, the second at 3.5 and 4.5, and 5.5 lies beyond the 5.2 laps played.
TEST_F(Animation, ALoopFiresOnceALapEvenWhenAFrameSpansSeveral) {
    frameSeconds = 0.1;
    animator_.speed = 26.0f;
    animator_.SetBool(kIsBusy, true);
    Step(2);
    EXPECT_EQ(events_.size(), 5u);
}

// The kick is left at 0.1, after "Start" and before "Contact" at 0.2. It would pass 0.2 during the
// fade of half a second, so a clip that still fired while fading would add "Contact".
TEST_F(Animation, AnInterruptedClipFiresNothingWhileItFadesOut) {
    animator_.SetTrigger(kKick);
    StepFor(0.1s);
    animator_.Play(kFalling, 0.5f);
    StepFor(0.5s);
    EXPECT_THAT(events_, ElementsAre("Start"));
}

TEST_F(Animation, ATriggerNeverFiresLate) {
    animator_.SetTrigger(kKick);
    animator_.SetTrigger(kFall);
    // The second step gives a leftover Kick its chance: that transition is open from any state and
    // would leave kFalling at once.
    Step(2);
    EXPECT_EQ(animator_.CurrentState(), kFalling) << "the newer of two wins";

    // Kick has no transition on Fall, but Move has. A trigger that stayed pending would therefore
    // take effect as soon as the one-second kick had returned to Move.
    animator_.Play(kKicking);
    animator_.SetTrigger(kFall);
    StepFor(1.1s);
    EXPECT_EQ(animator_.CurrentState(), kMove) << "the kick had no use for it";
}

// The flag is withdrawn after 30 frames, while the one-second fade to Busy is still under way.
// Starting the way back from a full Busy or a full Move pose would shift the height by several
// units, far above the 0.3 allowed per frame.
TEST_F(Animation, AFadeThatIsTurnedBackHalfWayDoesNotJump) {
    float before = Height(), highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        animator_.SetBool(kIsBusy, frame < 30);
        Step();
        EXPECT_NEAR(Height(), before, 0.3f);
        before = Height();
        highest = std::max(highest, before);
    }
    // The climb past 5 proves that there was a real fade to turn back, and the exact 0 that
    // nothing of Busy remains in the blend.
    EXPECT_GT(highest, 5.0f);
    EXPECT_EQ(Height(), 0.0f);
}

// With a yaw of 90 degrees the body faces +x, its right is -z and its left +z. The scale of 2
// halves world speeds before they are compared with the travel speeds of the clips.
TEST_F(Animation, TheGaitAnswersTheGroundReallyCovered) {
    body_.SetRotation(YawRotation(90.0f));
    body_.SetLocalScale(Vec3(2.0f));
    animator_.SetFloat(kAhead, 1.0f);
    // Speed 1 counts as 0.5, halfway from Idle to Walk: 0.5. Speed 4 counts as 2, halfway from
    // Walk at 1 to Run at 3: 1.5. Speed 9 is beyond Run and stays at 2. The last goes ahead and
    // left at 2, counted as 1, and mixes Walk and Side evenly: (1 + 4) / 2 = 2.5.
    for (const auto& [velocity, height] : {std::pair{Vec3(0, 0, 0), 0.0f},
                                           {{1, 0, 0}, 0.5f},
                                           {{4, 0, 0}, 1.5f},
                                           {{9, 0, 0}, 2.0f},
                                           {{0, 0, -2}, 4.0f},
                                           {{1.4142f, 0, 1.4142f}, 2.5f}}) {
        Travel(velocity);
        EXPECT_NEAR(Height(), height, 0.03f) << velocity.x << " " << velocity.z;
    }

    animator_.SetFloat(kAhead, 0.0f);
    Travel({4, 0, 0});
    EXPECT_EQ(Height(), 0.0f) << "carried along without steering, it stands";
}

// The 0.3 of "runOffAfter" falls between the two checks, and the one-second clip outlasts both.
// Standing still, the body stays in the state; at speed 3 it has left by the second check. Play
// must restart the state, since the first round ends still in it.
TEST_F(Animation, ABodyOnItsWayRunsOffBeforeTheClipEnds) {
    animator_.SetFloat(kAhead, 1.0f);
    for (const auto& [speed, state] : {std::pair{0.0f, kFalling}, {3.0f, kMove}}) {
        animator_.Play(kFalling);
        Travel(kForward * speed, 15);
        EXPECT_EQ(animator_.CurrentState(), kFalling);
        Travel(kForward * speed, 15);
        EXPECT_EQ(animator_.CurrentState(), state);
    }
}

// Wave lifts the elbow by 1, so half weight lifts it, and the hand with it, by 0.5: from 1.0 to
// 1.5. The root track of Wave at 40 must not show, as the root is outside the layer's branch.
TEST_F(Animation, ALayerMovesOnlyItsBranchByItsWeight) {
    animator_.SetLayerWeight(1, 0.5f);
    EXPECT_EQ(Height(), 0.0f);
    EXPECT_THAT(animator_.BoneInModel(kHand).position, IsAt(Vec3(1.0f, 1.5f, 0.0f)));
}

// The body faces +x and the target lies straight behind it. At full weight the head stops a
// quarter turn away, at +z, and at half weight it turns 45 degrees. Kick has no "lookAt", so there
// the gaze follows the body. No step runs in between: the pose has to reflect the settings as soon
// as it is read.
TEST_F(Animation, TheHeadTurnsToItsTargetInStatesThatAllowIt) {
    const auto gaze = [&] { return body_.Rotation() * animator_.BoneInModel(kHead).rotation * kForward; };
    body_.SetRotation(YawRotation(90.0f));
    animator_.SetLookAt({-5.0f, 1.5f, 0.0f}, 1.0f);
    EXPECT_THAT(gaze(), IsAt(kForward));
    animator_.SetLookAt({-5.0f, 1.5f, 0.0f}, 0.5f);
    EXPECT_THAT(gaze(), IsAt(Normalized(kForward + kRight)));
    animator_.Play(kKicking);
    EXPECT_THAT(gaze(), IsAt(kRight));
}

TEST_F(Animation, AHandReachesItsGoalOrStretchesTowardIt) {
    const Vec3 shoulder = kUp;
    // The first goal is about 0.54 from the shoulder and within reach. The second is 5 away, so
    // the arm ends stretched along the same direction at 2 * 0.51 = 1.02. In both cases the upper
    // arm must keep its length and the hand take the goal's rotation.
    for (const auto& [goal, expected] : {std::pair{Vec3(0.2f, 1.3f, 0.4f), Vec3(0.2f, 1.3f, 0.4f)},
                                         {shoulder + kForward * 5.0f, shoulder + kForward * 1.02f}}) {
        animator_.SetHandGoal(kHand, {goal, YawRotation(30.0f)}, 1.0f);
        EXPECT_THAT(animator_.BoneInModel(kHand).position, IsAt(expected));
        EXPECT_LT(Angle(animator_.BoneInModel(kHand).rotation, YawRotation(30.0f)), 0.5f);
        EXPECT_NEAR(Distance(animator_.BoneInModel(kElbow).position, shoulder), 0.51f, 0.01f);
    }
    // Weight 0 gives the arm back to the clips, which leave it at rest: 0.5 + 0.5 along x, with
    // the two z offsets cancelling out.
    animator_.SetHandGoal(kHand, {}, 0.0f);
    EXPECT_THAT(animator_.BoneInModel(kHand).position, IsAt(Vec3(1.0f, 1.0f, 0.0f)));
}

// Each case breaks one reference or rule. The third swaps the gaits, so that Walk with speed 1
// would follow Run with speed 3.
TEST(StateMachineFile, AMistakeIsReportedByFileAndField) {
    for (const auto& [from, to, complaint] : {std::tuple{R"("to": "Busy")", R"("to": "Bossy")", "no state \"Bossy\""},
                                              {R"("if": "Kick")", R"("if": "Kiss")", "no parameter \"Kiss\""},
                                              {R"(["Walk", "Run"])", R"(["Run", "Walk"])", "must be faster"},
                                              {R"(["Shoulder"])", R"(["Tail"])", "no bone \"Tail\""}}) {
        const std::string text = Replaced(std::string(kPuppetMachine), from, to);
        EXPECT_THAT([&] { PuppetMachine(text); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("Puppet.json: layers"), HasSubstr(complaint))));
    }
}

/// One skinned triangle in front of a bone that stands at glTF's +x and turns a quarter about y.
class ModelFile : public testing::Test {
protected:
    // Wraps the JSON and numbers_ in a binary glTF container. The JSON is padded with spaces to a
    // multiple of four, as the format requires (5 bytes become 8), and the total length counts the
    // 12 bytes of header.
    Model Parse(std::string json) const {
        json.resize((json.size() + 3) / 4 * 4, ' ');
        // The explicit length keeps the zero byte in the chunk type; without it the string would
        // end after three characters.
        const std::string body = Chunk("JSON", json) + Chunk({"BIN\0", 4}, Bytes(numbers_));
        return Model::Parse("glTF" + Bytes<std::uint32_t>({2, static_cast<std::uint32_t>(12 + body.size())}) + body,
                            "Tiny.glb");
    }

    template <class T>
    static std::string Bytes(const std::vector<T>& values) {
        return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
    }
    static std::string Chunk(std::string type, const std::string& content) {
        return Bytes<std::uint32_t>({static_cast<std::uint32_t>(content.size())}) + type + content;
    }

    /// Three corners, anticlockwise from +z; one time; one rotation.
    std::vector<float> numbers_{0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0.7071f, 0, 0.7071f};
    // Describes numbers_ by byte: 14 floats make 56 bytes, with the corners from 0, the time at 36
    // and the rotation at 40. Offsets and counts must change together with that array.
    const std::string sound_ = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 56}],
        "bufferViews": [{"buffer": 0, "byteLength": 56}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                      {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 1, "byteOffset": 36},
                      {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 1, "byteOffset": 40}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "nodes": [{"name": "Arm", "translation": [3, 0, 0], "children": [1]}, {"name": "Sail", "mesh": 0}],
        "skins": [{"joints": [0]}],
        "animations": [{"name": "Turn", "extras": {"events": {"Half": 1}}, "samplers": [{"input": 1, "output": 2}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}]})";
};

// The second corner lies at 3 + 1 = 4 on x, and mirroring x makes it -4. Mirroring alone would
// also turn the face to -z, so the order of the indices has to be reversed; corner() reads through
// the indices to see that.
TEST_F(ModelFile, IsMirroredIntoOurWorldWithItsFacesStillOutward) {
    const Model model = Parse(sound_);
    const MeshData& sail = model.GetMesh("Sail")->Geometry();
    const auto corner = [&](int i) { return sail.positions[sail.indices[i]]; };
    EXPECT_THAT(sail.positions[1], IsAt(Vec3(-4.0f, 0.0f, 0.0f)));
    EXPECT_THAT(Cross(corner(1) - corner(0), corner(2) - corner(0)), IsAt(kForward));

    const Clip& turn = model.GetClip("Turn");
    // The one key is at time 2, so a sample at 1 takes that key's rotation. There is no position
    // track, and the position comes from the rest pose.
    const BonePose arm = turn.Sample(model.GetBone("Arm"), 1.0f, model.skeleton[0].rest);
    EXPECT_THAT(arm.position, IsAt(Vec3(-3.0f, 0.0f, 0.0f)));
    EXPECT_THAT(arm.rotation * kForward, IsAt(-kRight));
    EXPECT_EQ(turn.duration, 2.0f);
    EXPECT_EQ(turn.events.at(0).time, 1.0f);
}

TEST_F(ModelFile, AMalformedOneIsAnAssetError) {
    const auto isRefused = ThrowsMessage<AssetError>(HasSubstr("Tiny.glb: "));
    // Some of these stay valid JSON but contradict themselves: 6 corners need 72 of 56 bytes, 2
    // make no triangle, offset 44 ends at 60, a node becomes its own ancestor, a joint precedes
    // its parent, and an event at 3 lies past the clip's end at 2.
    for (const auto& [from, to] : {std::pair{R"("count": 3)", R"("count": 6)"},
                                   {R"("count": 3)", R"("count": 2)"},
                                   {R"("byteOffset": 40)", R"("byteOffset": 44)"},
                                   {R"("mesh": 0)", R"("mesh": 5)"},
                                   {R"("mesh": 0)", R"("mesh": 0, "children": [0])"},
                                   {R"("joints": [0])", R"("joints": [1, 0])"},
                                   {R"("joints": [0])", R"("joints": [0, -1])"},
                                   {R"("POSITION": 0)", R"("POSITION": 0, "WEIGHTS_0": 0)"},
                                   {R"("node": 0)", R"("node": 9)"},
                                   {R"("output": 2)", R"("output": 0)"},
                                   {R"("Half": 1)", R"("Half": 3)"},
                                   {R"("skins":)", R"("skins")"}}) {
        const std::string json = Replaced(sound_, from, to);
        EXPECT_THAT([&] { Parse(json); }, isRefused) << to;
    }
    EXPECT_THAT([] { Model::Parse("", "Tiny.glb"); }, isRefused);
    EXPECT_THAT([&] { Parse(sound_).GetMesh("Mast"); }, isRefused);
    // Spoils the y of the second corner. This comes last because numbers_ stays changed for the
    // rest of the test.
    numbers_[4] = std::nanf("");
    EXPECT_THAT([&] { Parse(sound_); }, isRefused);
}

class DrawnAnimation : public EngineTest {
protected:
    DrawnAnimation() : EngineTest({.display = Display::Offscreen, .size = {640, 360}}) {}
};

// The body stays at the origin unrotated, so bone positions in the model can be used as points in
// the world. The camera looks along -x at its side.
TEST_F(DrawnAnimation, ALitSkinnedMeshMovesUnderText) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition({2.2f, 1.0f, 0.0f});
    camera.Owner().SetRotation(YawRotation(-90.0f));
    Light& sun = Object::Create("Sun").Add<Light>();
    sun.Owner().SetRotation(Euler({30.0f, -120.0f, 0.0f}));

    Object& body = Object::Create("Footballer");
    Animator& animator = body.Add<Animator>(StateMachine::Load("Animation/Footballer.json"));
    const std::shared_ptr<const Model> model = Model::Load("Models/Footballer.glb");
    body.Add<SkinnedMeshRenderer>(model->GetMesh("Body"), std::make_shared<Material>()).palette =
        animator.Palette(model);
    camera.backgroundColor = Rgb(0x0080FF);
    Object::Create("Canvas")
        .Add<Canvas>()
        .GetRect()
        .AddChild("Caption")
        .Place(anchor::kCenter, {}, {900, 200})
        .Add<Text>("SHOT", TextStyle{.size = 120.0f, .color = Rgb(0xFF0000)});

    // Screen points count y from the bottom and bitmap rows from the top, so row 0 of a 360-pixel
    // frame corresponds to y = 359.
    const auto at = [&](const Bitmap& frame, Vec3 point) {
        const Int2 pixel = camera.WorldToScreenPoint(point);
        return frame.At(pixel.x, frame.Size().y - 1 - pixel.y);
    };
    const Bitmap standing = graphics::CaptureScreen();
    animator.SetTrigger(animator.Machine().FindParameter("Shoot_R"));
    StepFor(0.38s);
    const Bitmap kicking = graphics::CaptureScreen();
    kicking.SavePng(testing::TempDir() + "korvel_animated_mesh.png");

    const Pixel background = Pixel::From(camera.backgroundColor);
    // Read after the kick has advanced, then looked up in both pictures: the same spot must be
    // empty sky before the kick and covered during it.
    const Vec3 raisedBoot = animator.BoneInModel(animator.GetBone("RightFoot")).position;
    EXPECT_EQ(at(standing, raisedBoot), background);
    EXPECT_NE(at(kicking, raisedBoot), background);

    int lettersOverTheBody = 0;
    // Samples a row of points across the body, because a single one could fall into a gap between
    // or inside the letters.
    for (float z = -0.05f; z < 0.25f; z += 0.01f) {
        lettersOverTheBody += at(kicking, {0.0f, 1.0f, z}) == Pixel::From(Rgb(0xFF0000));
    }
    EXPECT_GT(lettersOverTheBody, 0);

    // No step has run since the kicking picture, so the head is at the same place and the sun is
    // the one difference. Green must drop by more than 20 levels.
    const Vec3 head = animator.BoneInModel(animator.GetBone("Head")).position;
    sun.intensity = 0.0f;
    EXPECT_LT(at(graphics::CaptureScreen(), head).g + 20, at(kicking, head).g);
}

}  // namespace
}  // namespace korvel
