#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/preferences.h"
#include "foundation/data/preference_keys.h"
#include "frontend/front_end_test.h"

namespace korvel::frontend {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StoredProgress : public FrontEndTest {
protected:
    void LaunchWithFile(const std::string& contents, bool canSave = true) {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) remove_all(entry.path());
        std::ofstream(file) << contents;
        // Where the new file would go.
        if (!canSave) std::filesystem::create_directory(file + ".new");
        Restart();
        LaunchWithoutAds();
    }

    bool IsSetAside(int copy) const { return std::filesystem::exists(fmt::format("{}.unreadable-{}", file, copy)); }

    static std::string Contents(const std::string& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::string file = dataFolder.Path() + "/preferences.json";
};

TEST_F(StoredProgress, ALostMarkOfTheFirstStartKeepsTheNameAndSettings) {
    for (const std::string mark : {R"("newuserset": 1.0,)", R"("newuserset": "1",)", R"("newuserset": true,)",
                                   R"("newuserset": [1],)", R"("newuserset": 2,)", ""}) {
        SCOPED_TRACE(mark);
        const std::string stored = "{" + mark + R"("name": "Zoë", "SETTING_AILEVEL": 2, "tgoalindex": 5})";
        LaunchWithFile(stored);
        EXPECT_EQ(Prefs::kPlayerName.Get(), "Zoë");
        EXPECT_EQ(Prefs::kAILevel.Get(), AILevel::Professional);
        EXPECT_TRUE(Prefs::kHasStartedBefore.Get());
        Step();
        EXPECT_EQ(Contents(file + ".unreadable-1"), stored);

        Restart();
        LaunchWithoutAds();
        EXPECT_EQ(Prefs::kPlayerName.Get(), "Zoë");
        EXPECT_FALSE(IsSetAside(2));
    }
}

TEST_F(StoredProgress, AValueOutOfItsRangeIsSetAsideAndRestoresAsTheSelectorsFirst) {
    LaunchWithFile(R"({"newuserset": 1, "name": "Zoë", "SETTING_AILEVEL": 7, "SETTING_DAYTIME": 2})");
    Press({"Open Settings"});
    EXPECT_THAT(TextsOf("Settings"), Contains("Amateur"));
    EXPECT_THAT(TextsOf("Settings"), Contains("Night"));
    EXPECT_EQ(Preferences::GetInt("SETTING_AILEVEL"), 0);
    Step();
    EXPECT_TRUE(IsSetAside(1));
}

TEST_F(StoredProgress, ANameOfAbsurdLengthIsNeitherShownNorKept) {
    for (const std::size_t length : {1, 11, 100'000}) {
        SCOPED_TRACE(length);
        LaunchWithFile(fmt::format(R"({{"newuserset": 1, "name": "{}", "tgoalindex": 5}})", std::string(length, 'x')));
        Press({"Open Profile"});
        EXPECT_THAT(TextsOf("Profile"), Contains("none"));
        EXPECT_THAT(TextsOf("Profile"), Contains("5"));
        Step();
        EXPECT_TRUE(IsSetAside(1));
        EXPECT_THAT(Contents(file), Not(testing::HasSubstr("xx")));
    }
}

TEST_F(StoredProgress, TheExitDialogClaimsNoSaveThatFailed) {
    for (const bool canSave : {true, false}) {
        SCOPED_TRACE(canSave);
        LaunchWithFile(R"({"newuserset": 1, "name": "Zoë"})", canSave);
        Press({"Open Exit"});
        EXPECT_EQ(testing::Value(TextsOf("Exit"), Contains("Your progress is saved.")), canSave);
    }
}

TEST_F(StoredProgress, ACopyThatCannotSaveSaysSoOnceAndNeverClaimsToHaveSaved) {
    LaunchWithFile(R"({"newuserset": 1, "name": "Zoë"})");
    EXPECT_EQ(FindShown("Unsaved"), nullptr);
    engine.reset();
    // The copy of the game that started first.
    const int firstCopy = open((dataFolder.Path() + "/preferences.lock").c_str(), O_RDWR);
    ASSERT_EQ(flock(firstCopy, LOCK_EX | LOCK_NB), 0);
    Restart();
    LaunchWithoutAds();
    EXPECT_THAT(TextsOf("Unsaved"), Contains(HasSubstr("open elsewhere")));
    Press({"Unsaved", "OK"});
    EXPECT_EQ(FindShown("Unsaved"), nullptr);
    Press({"Open Exit"});
    EXPECT_THAT(TextsOf("Exit"), Not(Contains("Your progress is saved.")));
    close(firstCopy);
}

}  // namespace
}  // namespace korvel::frontend
