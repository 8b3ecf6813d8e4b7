/*
 * Starts the game on hand-written preference files and checks which values it reads back, what it
 * mends and which damaged files it copies aside. Each test launches through a helper that empties
 * the data folder, writes the file and restarts, then reads values through the preference keys or
 * the file on disk. Where a test looks at the disk, it steps the engine once first. A file that
 * needed mending is expected under a numbered name beside the new one, the first copy being number
 * 1.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/assets/data.h"
#include "engine/platform/preferences.h"
#include "foundation/data/preference_keys.h"
#include "frontend/front_end_test.h"
#include "match/team/game_team.h"

namespace korvel::frontend {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StoredProgress : public FrontEndTest {
protected:
    // The file has to be in place before the restart, because the launch is what reads it. With
    // `canSave` false a directory takes the name the new file needs, so opening that name for
    // writing fails.
    void LaunchWithFile(const std::string& contents, bool canSave = true) {
        // Several tests launch repeatedly in a loop; copies set aside in an earlier round must be
        // gone, or copy 1 could be a leftover.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) remove_all(entry.path());
        std::ofstream(file_) << contents;
        // Where the new file would go.
        if (!canSave) std::filesystem::create_directory(file_ + ".new");
        Restart();
        LaunchWithoutAds();
    }

    // Asking for copy 2 tells whether a later start found fault with the file again.
    bool IsSetAside(int copy) const { return std::filesystem::exists(fmt::format("{}.unreadable-{}", file_, copy)); }

    // A missing file gives an empty string, so comparing with the expected text also proves that
    // the file exists.
    static std::string Contents(const std::string& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::string file_ = dataFolder.Path() + "/preferences.json";
};

/// Every integer key that the repair of damaged progress walks.
std::vector<prefs::IntKey> DeclaredNumberKeys() {
    std::vector<prefs::IntKey> keys(prefs::kNumberKeys.begin(), prefs::kNumberKeys.end());
    for (const prefs::TournamentKeys& tournament : prefs::kTournaments) {
        // Kept in a variable because both iterators of the insert must come from the same object.
        const auto state = tournament.StateKeys();
        keys.insert(keys.end(), state.begin(), state.end());
    }
    return keys;
}

// Bracket slots are recognised by their prefix rather than listed one by one. The player's name
// holds text, so it is missing from the number keys and needs its own comparison.
bool IsDeclared(std::string_view key) {
    const auto keys = DeclaredNumberKeys();
    const auto isSlot = [key](const prefs::TournamentKeys& tournament) {
        return key.starts_with(tournament.slotPrefix);
    };
    return key == prefs::kPlayerName.name || std::ranges::any_of(prefs::kTournaments, isSlot) ||
           std::ranges::any_of(keys, [key](const prefs::IntKey& declared) { return declared.name == key; });
}

TEST_F(StoredProgress, EveryDeclaredKeyHoldingWhatItCannotIsMended) {
    struct Damage {
        const char* what;
        std::string (*value)(const prefs::IntKey&);
        /// What the key holds afterwards, unless the first start writes it.
        int (*mended)(const prefs::IntKey&);
    };
    // A value that is no integer gives way to the key's own fallback, while an integer outside the
    // range becomes 0. Adding `1LL` makes the sum a long long: a maximum of 2147483647 gives
    // 2147483648 instead of overflowing.
    const Damage damages[] = {
        {"text", [](const prefs::IntKey&) -> std::string { return R"("7")"; },
         [](const prefs::IntKey& key) { return key.fallback; }},
        {"fraction", [](const prefs::IntKey&) -> std::string { return "0.5"; },
         [](const prefs::IntKey& key) { return key.fallback; }},
        {"beyond its range",
         [](const prefs::IntKey& key) { return std::to_string(key.listedIn ? 1'000'000 : key.max + 1LL); },
         [](const prefs::IntKey&) { return 0; }},
        {"below its range", [](const prefs::IntKey&) -> std::string { return "-1"; },
         [](const prefs::IntKey&) { return 0; }},
    };
    // What the first start writes, as everything else is lost.
    const std::map<std::string_view, int> firstStart{
        {prefs::kHasStartedBefore.name, 1}, {prefs::kStartsWithInterstitial.name, 0}, {prefs::kAILevel.name, 1}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each entry ends in a comma, so the text becomes valid JSON only with the name appended
        // at the launch. That name is damaged too, a number where text belongs.
        std::string stored = "{";
        for (const prefs::IntKey& key : DeclaredNumberKeys()) {
            stored += fmt::format(R"("{}": {}, )", key.name, damage.value(key));
        }
        LaunchWithFile(stored + R"("name": 3})");
        for (const prefs::IntKey& key : DeclaredNumberKeys()) {
            SCOPED_TRACE(key.name);
            // The kind is checked before the value: the key must hold an integer again, not merely
            // read as one.
            ASSERT_EQ(preferences::KindOf(key.name), preferences::Kind::Int);
            const auto written = firstStart.find(key.name);
            EXPECT_EQ(preferences::GetInt(key.name),
                      written != firstStart.end() ? written->second : damage.mended(key));
        }
        EXPECT_EQ(prefs::kPlayerName.Get(), "Player");
        Step();
        // The copy must match the damaged text exactly, including the entries that could not be
        // used.
        EXPECT_EQ(Contents(file_ + ".unreadable-1"), stored + R"("name": 3})");
    }
}

// Plays and wins a real tie, then reads the keys back from the file. A key that the game stores
// but the repair does not list would fail here.
TEST_F(StoredProgress, EveryKeyThatATournamentTieStoresIsOneTheRepairKnows) {
    LaunchWithFile("{}");
    // Changing each setting makes the game store its key, so that the file holds more than the
    // tournament's own keys.
    Press({"Open Settings", "Your side/Next", "Difficulty/Next", "Time of day/Next", "Settings/Close", "Club", "Play"});
    OpenFixture();
    KickOff();
    DecideMatch(Match().UserTeam()->teamId);
    ASSERT_EQ(prefs::kMatchesWon.Get(), 1);
    Step();

    std::vector<std::string> keys;
    for (const auto& [key, value] : Data::Parse(Contents(file_), file_).Members()) keys.push_back(key);
    // Without this check the loop below would pass on an empty file.
    EXPECT_THAT(keys, testing::IsSupersetOf({"SETTING_SIDE", "T3tourstart", "T3teamr1a2", "tmatchwin", "name"}));
    for (const std::string& key : keys) EXPECT_TRUE(IsDeclared(key)) << key;
}

TEST_F(StoredProgress, ALostMarkOfTheFirstStartKeepsTheNameAndSettings) {
    // Five marks hold something other than the integer 1, and the last case leaves the mark out.
    // Each time the rest of the progress has to win over what a first start writes.
    for (const std::string mark : {R"("newuserset": 1.0,)", R"("newuserset": "1",)", R"("newuserset": true,)",
                                   R"("newuserset": [1],)", R"("newuserset": 2,)", ""}) {
        SCOPED_TRACE(mark);
        const std::string stored = "{" + mark + R"("name": "Zoë", "SETTING_AILEVEL": 2, "tgoalindex": 5})";
        LaunchWithFile(stored);
        EXPECT_EQ(prefs::kPlayerName.Get(), "Zoë");
        // The stored level 2 differs from the 1 that a first start writes, so a start that wrongly
        // took itself for the first would show here.
        EXPECT_EQ(prefs::kAILevel.Get(), AILevel::Professional);
        EXPECT_TRUE(prefs::kHasStartedBefore.Get());
        Step();
        EXPECT_EQ(Contents(file_ + ".unreadable-1"), stored);

        // The mended file must satisfy the next start; a second copy would mean that the repair
        // did not last.
        Restart();
        LaunchWithoutAds();
        EXPECT_EQ(prefs::kPlayerName.Get(), "Zoë");
        EXPECT_FALSE(IsSetAside(2));
    }
}

// Only the bad value gives way: level 7 becomes 0, shown as Amateur, while the valid 2 beside it
// still reads as Night.
TEST_F(StoredProgress, AValueOutOfItsRangeIsSetAsideAndRestoresAsTheSelectorsFirst) {
    LaunchWithFile(R"({"newuserset": 1, "name": "Zoë", "SETTING_AILEVEL": 7, "SETTING_DAYTIME": 2})");
    Press({"Open Settings"});
    EXPECT_THAT(TextsOf("Settings"), Contains("Amateur"));
    EXPECT_THAT(TextsOf("Settings"), Contains("Night"));
    EXPECT_EQ(preferences::GetInt("SETTING_AILEVEL"), 0);
    Step();
    EXPECT_TRUE(IsSetAside(1));
}

TEST_F(StoredProgress, ANameOfAbsurdLengthIsNeitherShownNorKept) {
    // One letter is too short and eleven are too long; the last length stands for a file grown out
    // of all proportion. The goal count of 5 must survive in each case.
    for (const std::size_t length : {1, 11, 100'000}) {
        SCOPED_TRACE(length);
        LaunchWithFile(fmt::format(R"({{"newuserset": 1, "name": "{}", "tgoalindex": 5}})", std::string(length, 'x')));
        Press({"Open Profile"});
        EXPECT_THAT(TextsOf("Profile"), Contains("none"));
        EXPECT_THAT(TextsOf("Profile"), Contains("5"));
        Step();
        EXPECT_TRUE(IsSetAside(1));
        // Looking for a single x would not do, since the key `tgoalindex` contains one.
        EXPECT_THAT(Contents(file_), Not(testing::HasSubstr("xx")));
    }
}

TEST_F(StoredProgress, TheExitDialogClaimsNoSaveThatFailed) {
    for (const bool canSave : {true, false}) {
        SCOPED_TRACE(canSave);
        LaunchWithFile(R"({"newuserset": 1, "name": "Zoë"})", canSave);
        Press({"Open Exit"});
        // `Value` turns the match into a bool, so the sentence must be there when saving works and
        // absent when it does not.
        EXPECT_EQ(testing::Value(TextsOf("Exit"), Contains("Your progress is saved.")), canSave);
    }
}

TEST_F(StoredProgress, ACopyThatCannotSaveSaysSoOnceAndNeverClaimsToHaveSaved) {
    LaunchWithFile(R"({"newuserset": 1, "name": "Zoë"})");
    EXPECT_EQ(FindShown("Unsaved"), nullptr);
    // The engine has to be gone before the test can take the lock in its place. The lock file it
    // leaves behind is needed, as the `open` below does not create one.
    engine.reset();
    // The copy of the game that started first.
    const int firstCopy = open((dataFolder.Path() + "/preferences.lock").c_str(), O_RDWR);
    // An flock belongs to the open file description, so this one shuts out the restarted engine
    // even within the same process. `LOCK_NB` makes a lock that is still held fail at once instead
    // of hanging the test.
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
