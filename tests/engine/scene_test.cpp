/*
 * Gives objects a component that writes the hooks it receives into a journal of strings, then
 * compares that journal with the expected order. The fixture owns the journal and the components
 * hold a reference to it; reading it through the fixture also empties it, so successive
 * expectations cover what happened since the last reading. Further tests cover scene loads,
 * builders and hooks that throw, and placement under a transformed parent.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Diarist : public Component {
public:
    explicit Diarist(Journal& journal) : journal_(journal) {}

private:
    void Note(const std::string& hook) { journal_.push_back(Owner().Name() + hook); }

    Task<> Resume() {
        co_await NextFrame();
        Note(".resumed");
        co_await EndOfFrame();
        Note(".endOfFrame");
    }

    void OnCreate() override { Note(".create"); }
    void OnEnable() override {
        Note(".enable");
        // Started from the enable hook, so a component that is disabled and enabled again gets a
        // fresh routine rather than the rest of the old one.
        StartRoutine(Resume());
    }
    void Start() override { Note(".start"); }
    void FixedUpdate() override { Note(".fixed"); }
    void OnTriggerStay(Collider&) override { Note(".trigger"); }
    void Update() override { Note(".update"); }
    void LateUpdate() override { Note(".late"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(".destroy"); }

    Journal& journal_;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { frameSeconds = 0.021; }
    // Shuts the engine down while the journal still exists. Members of this class die before the
    // base class does, so hooks run by a later shutdown would write through a dangling reference.
    ~SceneTest() override { engine.reset(); }

    Journal Taken() { return std::exchange(journal_, {}); }

    Journal journal_;
};

TEST_F(SceneTest, HooksRunInTheOrderOfAFrame) {
    Object::Create("Zone").Add<BoxCollider>().isTrigger = true;
    Object& root = scene::Instantiate("a", [&](Object& a) {
        a.Add<Rigidbody>();
        a.Add<SphereCollider>();
        a.Add<Diarist>(journal_);
        a.AddChild("b").Add<Diarist>(journal_);
        EXPECT_TRUE(journal_.empty()) << "nothing wakes before the builder has wired it";
    });
    // The whole tree is created before any of it is enabled, parent ahead of child, and this
    // happens within Instantiate, before a frame is stepped.
    EXPECT_THAT(Taken(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));

    Step();
    EXPECT_THAT(Taken(), ElementsAre("a.start", "b.start", "a.fixed", "b.fixed", "a.trigger", "a.update", "b.update",
                                     "a.resumed", "b.resumed", "a.late", "b.late", "a.endOfFrame", "b.endOfFrame"));

    const Handle<Object> child = root.Find("b");
    // Destruction has two stages: the handle turns false and the disable hooks run at once, while
    // the destroy hooks wait for the next frame. The one object left at the end is the zone.
    root.Destroy();
    EXPECT_FALSE(child);
    EXPECT_THAT(Taken(), ElementsAre("a.disable", "b.disable"));
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a.destroy", "b.destroy"));
    EXPECT_EQ(scene::ObjectCount(), 1);
}

TEST_F(SceneTest, AnInactiveParentSilencesItsChildrenAndEndsTheirRoutines) {
    Object& parent = Object::Create("parent");
    parent.AddChild("b").Add<Diarist>(journal_);
    parent.SetActive(false);
    Step(3);
    // Three frames bring neither a start nor ".resumed": disabling dropped the routine before its
    // first wait was over.
    EXPECT_THAT(Taken(), ElementsAre("b.create", "b.enable", "b.disable"));
    EXPECT_EQ(scene::FindActive<Diarist>(), nullptr);

    parent.SetActive(true);
    // A zero scale removes the fixed pass from the expected journal, but updates and frame waits
    // go on. Start appears now because the first enabling never reached a frame.
    Time::SetScale(0.0f);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("b.enable", "b.start", "b.update", "b.resumed", "b.late", "b.endOfFrame"));
}

TEST_F(SceneTest, ALoadReplacesAllButTheSurvivors) {
    scene::Register(
        "Next", [&] { Object::Create("new").Add<Diarist>(journal_); }, 1);
    const Handle<Object> doomed = &Object::Create("old");
    const Handle<Object> survivor = &Object::Create("kept").AddChild("child");
    survivor->SurviveSceneLoads();

    Await(scene::Load(1));
    EXPECT_EQ(scene::ActiveName(), "Next");
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(survivor);
    EXPECT_NE(scene::FindActive<Diarist>(), nullptr);
}

TEST_F(SceneTest, AFailedBuildLeavesNothingBehindAndReachesWhoeverWaits) {
    const auto fail = [&](Object& root) {
        // Something is added before the throw, so there is a half-built object to clear away. The
        // empty journal shows that not even its create hook ran.
        root.Add<Diarist>(journal_);
        throw AssetError("Models/Missing.glb", "the file is missing");
    };
    scene::RegisterTemplate("Broken", fail);
    scene::Register("Broken", [&] { fail(Object::Create("root")); });

    EXPECT_THROW(Await(scene::InstantiateAsync("Broken")), AssetError);
    EXPECT_THROW(Await(scene::Load("Broken")), AssetError);
    EXPECT_THROW(Await(scene::Load("Unknown")), AssetError);
    EXPECT_EQ(scene::ObjectCount(), 0);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(SceneTest, AHookThatFailsOnTheWayOutHoldsNothingBack) {
    struct Stubborn : Component {
        void OnDisable() override { throw std::runtime_error("not disabled"); }
        void OnDestroy() override { throw std::runtime_error("not destroyed"); }
    };
    const LogCapture log;
    Object& root = Object::Create("a");
    root.Add<Stubborn>();
    root.Add<Diarist>(journal_);

    root.Destroy();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a.create", "a.enable", "a.disable", "a.destroy"));
    EXPECT_EQ(scene::ObjectCount(), 0);
    EXPECT_THAT(log.lines, ElementsAre(testing::EndsWith("not disabled"), testing::EndsWith("not destroyed")));
}

TEST_F(SceneTest, AChildIsPlacedThroughItsParent) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetRotation(YawRotation(90.0f));
    parent.SetLocalScale(Vec3(2.0f));
    Object& child = parent.AddChild("child");

    // Forward has length 1, the parent's scale makes it 2 and the quarter turn points it along x,
    // so the child lands at 10 + 2 = 12.
    child.SetLocalPosition(kForward);
    EXPECT_LT(Distance(child.Position(), {12.0f, 0.0f, 0.0f}), 1e-5f);
    EXPECT_LT(Distance(Vec3(child.WorldMatrix()[3]), child.Position()), 1e-5f);
    // The way back: the world offset of -4 along z is turned into the parent's x axis and divided
    // by the scale, giving 2.
    child.SetPosition({10.0f, 0.0f, -4.0f});
    EXPECT_LT(Distance(child.LocalPosition(), {2.0f, 0.0f, 0.0f}), 1e-5f);
}

}  // namespace
}  // namespace korvel
