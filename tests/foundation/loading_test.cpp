/*
 * Checks loading, keeping and releasing of scenes, assets and pooled views. The fixture registers
 * two small scenes, each with one landmark object, and two empty templates, so the loaders have
 * something to find without real content. Most tests await a load, or step frames until one is
 * done, then look at the active scene, the object count or the returned pointer. Several also
 * check the way back: what is gone after an unload and what must survive it.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "foundation/data/position_skill_rules.h"
#include "foundation/events/ui_events.h"
#include "foundation/loading/loaders.h"
#include "foundation/loading/pools.h"
#include "foundation/startup/boot.h"
#include "foundation/startup/scene_utilities.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

using testing::ElementsAre;

struct Landmark : SceneObjectSingleton<Landmark> {};

struct Unwritten : SerializedSingletonScriptable<Unwritten> {};
// Reads nothing, as the type exists only to ask for a settings file that is not there.
void ReadData(const Data&, Unwritten&) {}

class Loading : public EngineTest {
protected:
    Loading() {
        for (const char* name : {"DefaultScene", "Stadium"}) {
            // The object is named after its scene, so the landmark's owner tells which scene it
            // came from.
            scene::Register(name, [name] { Object::Create(name).Add<Landmark>(); });
        }
        for (const char* name : {"GeneralUI", "Ball"}) scene::RegisterTemplate(name, [](Object&) {});
    }
};

TEST_F(Loading, ASceneSingletonFollowsTheSceneAndWarnsOfATwin) {
    const LogCapture log;
    EXPECT_EQ(Landmark::Current(), nullptr);
    for (const char* name : {"Stadium", "DefaultScene"}) {
        Await(scene_loader::LoadScene(name));
        EXPECT_EQ(Landmark::Current()->Owner().Name(), name);
    }
    // Replacing one scene's landmark with the next one's must not count as having two.
    EXPECT_TRUE(log.lines.empty());

    Object& twin = Object::Create("Twin");
    twin.Add<Landmark>();
    EXPECT_EQ(log.Count("has multiple instances"), 1);

    // While inactive, the twin is no candidate, so destroying the other landmark leaves none.
    // Activating it again makes it the current one.
    twin.SetActive(false);
    Landmark::Current()->Owner().Destroy();
    EXPECT_EQ(Landmark::Current(), nullptr);
    twin.SetActive(true);
    EXPECT_EQ(Landmark::Current(), twin.Get<Landmark>());
}

TEST_F(Loading, AMissingSettingsAssetIsNamed) {
    EXPECT_THAT(Unwritten::Current,
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Singletons/Unwritten.json")));
}

TEST_F(Loading, EachTableHasItsOwnAnswerToAMissingKey) {
    const Data data = Data::Parse(R"({"3": "Stadium", "5": "DefaultScene"})", "table");
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_EQ((data.As<SerializableCollection<int, std::string>>().Find(5)), "DefaultScene");
    // Key 4 is missing, so this table falls back on the entry under 3. The enum dictionary answers
    // with an empty value instead, and the asset table with null.
    EXPECT_EQ((data.As<SerializableCollection<int, std::string>>().Find(4)), "Stadium");
    EXPECT_EQ((data.As<SerializableEnumDictionary<int, std::string>>().Find(4)), "");
    EXPECT_THROW((data.As<SerializableCollection<DayTimes, std::string>>()), AssetError);

    auto assets = data.As<SerializableAssetCollection<int, LogoEntry>>();
    EXPECT_EQ(Await(assets.FindAsync(4)), nullptr);
    const auto scenes = data.As<SerializableSceneCollection<int>>();
    Await(scenes.Load(4));
    EXPECT_EQ(scene::ActiveName(), "Stadium");
}

TEST_F(Loading, AnAssetTableReleasesTheLatestKeyAskedForFoundOrNot) {
    auto table = Data::Parse(R"({"1": "Singletons/PositionSkillRules.json"})", "table")
                     .As<SerializableAssetCollection<int, PositionSkillRules>>();
    const std::shared_ptr<PositionSkillRules> first = Await(table.FindAsync(1));
    ASSERT_NE(first, nullptr);
    // The failed lookup makes 2 the latest key, so the next Release lets go of nothing and asset 1
    // stays loaded.
    EXPECT_EQ(Await(table.FindAsync(2)), nullptr);
    table.Release();
    EXPECT_EQ(Await(table.FindAsync(1)), first);
    table.Release();
    // Here 1 was the latest key, so it was released and is loaded anew. The test still holds
    // first, so the new object cannot land on the old address and look the same.
    EXPECT_NE(Await(table.FindAsync(1)), first);
}

TEST_F(Loading, StartUpKeepsItsSceneAndTheMenusOutliveTheNextOne) {
    struct Menu : Trackable {
        void Open(const MainMenuEvent&) { ++openings; }
        int openings = 0;
    } menu;
    event_manager::Subscribe(menu, &Menu::Open);
    Await(scene_loader::LoadScene("Stadium"));
    Object& rig = Object::Create("Rig");
    // Keeps the rig through the scene change below, which also keeps the loader reference valid.
    rig.Add<DontDestroy>();
    const UILoader& loader = rig.Add<UILoader>();
    Object::Create("Boot").Add<Boot>();
    Step(10);
    EXPECT_EQ(menu.openings, 1);
    // Start-up must not replace a scene that was already open when it ran.
    EXPECT_EQ(scene::ActiveName(), "Stadium");

    StadiumLoader().Unload();
    Step(2);
    EXPECT_EQ(scene::ActiveName(), "DefaultScene");
    EXPECT_NE(loader.generalUiLoader.CurrentInstantiated(), nullptr);
}

TEST_F(Loading, ADefaultSceneLoaderIsReplacedByTheSceneItLoads) {
    // A handle turns false when its component is destroyed with the old scene; a plain pointer
    // would dangle.
    const Handle<DefaultSceneLoader> loader = &Object::Create("Loader").Add<DefaultSceneLoader>();
    Step(3);
    EXPECT_EQ(scene::ActiveName(), "DefaultScene");
    EXPECT_FALSE(loader);
}

TEST_F(Loading, OverlappingLoadsMakeOneInstanceAndACancelledOneBlocksNothing) {
    SingleAddressableLoader loader("GeneralUI");
    // Dropping the task cancels the load. The loader must not go on believing it is busy, or later
    // loads would be refused.
    static_cast<void>(loader.Load());
    EXPECT_FALSE(loader.IsLoading());

    const int before = scene::ObjectCount();
    Task<> first = loader.Load();
    // A load asked for while another is running finishes at once and adds no second instance.
    EXPECT_TRUE(loader.Load().IsDone());
    Await(std::move(first));
    EXPECT_EQ(scene::ObjectCount(), before + 1);
    loader.Unload();
    // Unloading twice must be harmless; the count is back to its start after one step.
    loader.Unload();
    Step();
    EXPECT_EQ(scene::ObjectCount(), before);
}

TEST_F(Loading, TheBallsLookHangsUnderItsHolderUntilUnloaded) {
    Object& holder = Object::Create("Holder");
    BallLoader loader;
    // With a single entry, the random pick has one possible result.
    loader.balls.entries = {{0, "Ball"}};
    Await(loader.LoadRandomBall(&holder));
    EXPECT_NE(holder.Find("Ball"), nullptr);
    loader.UnloadBall();
    EXPECT_EQ(holder.Find("Ball"), nullptr);
}

TEST_F(Loading, AFollowerKeepsItsHeightAndARotatorStandsStillInAPause) {
    Object& target = Object::Create("Target");
    target.SetPosition({1, 2, 3});
    Object& follower = Object::Create("Follower");
    auto& follow = follower.Add<FollowTarget>();
    follow.SetTarget(&target);
    follow.ignoreY = true;
    follower.Add<Rotate>().speed = 90.0f;
    StepFor(1s);
    Time::SetScale(0.0f);
    StepFor(1s);
    // The target's x and z are taken over, while y stays at the follower's own 0 instead of 2.
    EXPECT_EQ(follower.Position(), Vec3(1, 0, 3));
    // One second at 90 degrees per second gives 90. The paused second adds nothing; on real time
    // the angle would be 180.
    EXPECT_NEAR(SignedAngle(kForward, follower.Forward()), 90.0f, 2.0f);
}

struct Word {
    std::string text;
    // Compares by text, so two separately made words with the same text count as one member.
    bool IsSame(const Word& other) const { return text == other.text; }
};

struct WordView : Component, IStaticPoolMember<Word> {
    bool IsActive() const override { return isShown; }
    void MarkAsActive() override { isShown = true; }
    void MarkAsDeactive() override { isShown = false; }
    const Word* Member() const override { return word.get(); }
    Task<> SetMember(std::shared_ptr<const Word> member) override {
        // The word is stored before the wait, so Member() already gives the new one while the task
        // is pending.
        word = std::move(member);
        co_await NextFrame();
    }

    bool isShown = false;
    std::shared_ptr<const Word> word;
};

TEST_F(Loading, AStaticPoolGrowsOnlyWhenNoViewIsFree) {
    scene::RegisterTemplate("Row", [](Object& root) { root.Add<WordView>(); });
    StaticPool<WordView, Word> pool("Row", Object::Create("List"));
    const auto show = [&](std::initializer_list<const char*> texts) {
        std::vector<std::shared_ptr<const Word>> words;
        for (const char* text : texts) words.push_back(text != nullptr ? std::make_shared<Word>(text) : nullptr);
        Await(pool.SetMembers(words));
        std::vector<std::string> shown;
        for (const auto& view : pool.Members()) shown.push_back(view->isShown ? view->word->text : "-");
        return shown;
    };
    const LogCapture log;
    // The second "a" equals a member already shown, so three words need only two views.
    EXPECT_THAT(show({"a", "b", "a"}), ElementsAre("a", "b"));
    // "b" keeps its view, "c" takes the one "a" left, and the null is skipped with a log line.
    // That is why "c" stands first.
    EXPECT_THAT(show({"b", "c", nullptr}), ElementsAre("c", "b"));
    // Unused views are hidden but kept in the pool for the next call.
    EXPECT_THAT(show({}), ElementsAre("-", "-"));
    EXPECT_EQ(log.Count("null value"), 1);
}

TEST_F(Loading, APoolHandsOutItsRingInTurn) {
    Pool<Object> pool(
        "Mark", [](Object&) {}, Object::Create("Marks"), 3);
    // The fourth call returns the first object again, whether or not it is still in use.
    for (const int index : {0, 1, 2, 0}) EXPECT_EQ(&pool.Get(), pool.Members()[index]);
    pool.Reset();
    // Without the reset, the next object would be number 1.
    EXPECT_EQ(&pool.Get(), pool.Members()[0]);
}

}  // namespace
}  // namespace korvel
