/*
 * Puts the stored preferences through restarts, damaged files, failing saves, a second running
 * copy and kills, and also checks the data folder, link opening and the muting of standard error.
 * Most tests prepare the data folder while no engine is alive, start one, change a value, step a
 * frame so that the change is written, and then read the files directly. What cannot be used is
 * expected beside the store under a numbered ".unreadable-" name, and a draft is written under
 * ".new".
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/muted_standard_error.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // getenv returns null for an unset variable; before_ then stays empty and the destructor
        // unsets the name again instead of leaving an empty value. The old value is copied because
        // setenv may invalidate the pointer.
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value, 1);
    }
    ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> before_;
};

class PlatformTest : public EngineTest {
protected:
    // The running engine goes first, so that it cannot save over the new contents. The temporary
    // stream closes at the end of its statement, before the next engine starts.
    void RestartWithFile(std::string_view contents) {
        engine.reset();
        std::ofstream(file_) << contents;
        Restart();
    }

    // A file that cannot be opened reads as an empty string, so this does not tell a missing file
    // from an empty one.
    static std::string Contents(const std::string& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::string file_ = dataFolder.Path() + "/preferences.json";
};

TEST_F(PlatformTest, PreferencesAreSavedByTheFrameThatChangedThem) {
    preferences::SetInt("round", 3);
    preferences::SetString("name", "Zoë");
    Step();
    EXPECT_THAT(Contents(file_), testing::HasSubstr("\"round\": 3"));

    Restart();
    EXPECT_EQ(preferences::GetInt("round"), 3);
    EXPECT_EQ(preferences::GetString("name"), "Zoë");
}

TEST_F(PlatformTest, AValueOfTheWrongKindReadsAsTheFallbackAndSpoilsNoOther) {
    // 4294967296 is 2 to the power of 32, so cutting it down to 32 bits would give 0 and not the
    // fallback 9.
    RestartWithFile(R"({"text": "x", "huge": 1e99, "wide": 4294967296, "half": 0.5, "list": [[1]], "good": -4})");
    for (const char* key : {"text", "huge", "wide", "half", "list", "missing"}) {
        EXPECT_EQ(preferences::GetInt(key, 9), 9) << key;
    }
    EXPECT_EQ(preferences::GetString("good", "none"), "none");
    EXPECT_EQ(preferences::GetInt("good"), -4);
}

TEST_F(PlatformTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // "[1]" is valid JSON but no object, and the last entry opens 100000 nested arrays, which
    // would go just as deep into the stack of a parser that recurses without a limit.
    const std::vector<std::string> ruins{"", R"({"round": 3, "na)", "\xFF\xFE garbage", "[1]",
                                         std::string(100000, '[')};
    const LogCapture log;
    for (const std::string& ruin : ruins) {
        RestartWithFile(ruin);
        EXPECT_EQ(preferences::GetInt("round"), 0);
        preferences::SetInt("round", 1);
        Step();
    }
    EXPECT_EQ(log.Count("set aside"), std::ssize(ruins));
    for (std::size_t i = 0; i < ruins.size(); ++i) {
        // The suffix counts up from 1 in the order of the restarts, so a later ruin does not
        // replace an earlier one.
        EXPECT_EQ(Contents(file_ + ".unreadable-" + std::to_string(i + 1)), ruins[i]);
    }
}

TEST_F(PlatformTest, AFailedSaveWarnsOnceAndIsTriedAgain) {
    const LogCapture log;
    // A directory in the draft's place makes opening it for writing fail, even for a root user,
    // whom file permissions would not stop.
    std::filesystem::create_directory(file_ + ".new");
    preferences::SetInt("round", 2);
    StepFor(5s);
    EXPECT_EQ(log.Count("Could not save"), 1);
    EXPECT_EQ(preferences::GetInt("round"), 2);
    EXPECT_TRUE(preferences::IsSavingFailing());

    std::filesystem::remove(file_ + ".new");
    // Nothing is set again here, so the value from before has to be still waiting for the next
    // try.
    StepFor(3s);
    EXPECT_FALSE(preferences::IsSavingFailing());
    EXPECT_THAT(Contents(file_), testing::HasSubstr("\"round\": 2"));
}

TEST_F(PlatformTest, AFileThatCannotBeOpenedForNowIsLeftAsItIsAndNothingIsSaved) {
    const std::string stored = R"({"round": 3, "name": "Zoë"})";
    RestartWithFile(stored);
    engine.reset();
    Restart();
    const LogCapture log;
    {
        // Every descriptor in use, as with a low `ulimit -n`, at the moment the store is first read.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        const rlimit before = limit;
        std::vector<int> filling;
        // open returns the lowest free number, so once the 64th, say 70, is handed out, all below
        // it are taken and a limit of 71 makes the next open fail. Without lowering the limit the
        // loop could run through a very large number of descriptors.
        for (int descriptor = 0; (descriptor = open("/dev/null", O_RDONLY)) >= 0;) {
            filling.push_back(descriptor);
            if (filling.size() == 64) {
                limit.rlim_cur = static_cast<rlim_t>(descriptor) + 1;
                setrlimit(RLIMIT_NOFILE, &limit);
            }
        }
        // The first use since the restart, so the read is tried here, with no descriptor left, and
        // 0 comes back as the fallback.
        EXPECT_EQ(preferences::GetInt("round"), 0);
        for (const int descriptor : filling) close(descriptor);
        setrlimit(RLIMIT_NOFILE, &before);
    }
    EXPECT_EQ(preferences::WhyUnsaved(), preferences::Unsaved::Unreadable);
    EXPECT_EQ(log.Count("could not be read (Too many open files)"), 1);
    preferences::SetInt("round", 1);
    StepFor(3s);
    EXPECT_FALSE(preferences::IsEverythingSaved());
    // Saving would have replaced the file with the new round alone and lost the name, which was
    // never read.
    EXPECT_EQ(Contents(file_), stored);
    EXPECT_FALSE(std::filesystem::exists(file_ + ".unreadable-1"));

    Restart();
    EXPECT_EQ(preferences::GetInt("round"), 3);
}

TEST_F(PlatformTest, ASecondCopyOfTheGameOnTheSameFolderSavesNothing) {
    preferences::SetInt("round", 3);
    Step();
    engine.reset();
    // What the first copy holds while it runs; the kernel lets go of it when that copy ends, however it ends.
    const int firstCopy = open((dataFolder.Path() + "/preferences.lock").c_str(), O_RDWR);
    // A flock belongs to the open file description, so this separate open stands in for another
    // process. The engine had to end first, or LOCK_NB would make the call fail at once; open
    // without O_CREAT also relies on the lock file it left.
    ASSERT_EQ(flock(firstCopy, LOCK_EX | LOCK_NB), 0);
    Restart();
    EXPECT_EQ(preferences::WhyUnsaved(), preferences::Unsaved::OpenElsewhere);
    EXPECT_EQ(preferences::GetInt("round"), 3);
    preferences::SetInt("round", 1);
    StepFor(3s);
    EXPECT_FALSE(preferences::IsEverythingSaved());
    EXPECT_THAT(Contents(file_), testing::HasSubstr("\"round\": 3"));

    // Closing the only descriptor of this description releases the lock, so the engine started
    // next can take it.
    close(firstCopy);
    Restart();
    EXPECT_EQ(preferences::WhyUnsaved(), preferences::Unsaved::No);
    preferences::SetInt("round", 2);
    Step();
    EXPECT_TRUE(preferences::IsEverythingSaved());
    EXPECT_THAT(Contents(file_), testing::HasSubstr("\"round\": 2"));
}

TEST_F(PlatformTest, TextThatIsNotUtf8SpoilsOnlyItsOwnString) {
    // The first three are broken as raw bytes, the last three as JSON escapes in which half of a
    // surrogate pair lacks its partner.
    for (const std::string broken : {"\xFF", "\xED\xA0\x80", "\xC0\xAF", "\\ud800", "\\udc00x", "\\ud800\\u0041"}) {
        SCOPED_TRACE(broken);
        // An emptied folder makes the numbering start at 1 again for each string.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) remove_all(entry.path());
        const std::string stored = R"({"round": 3, "name": "Zo\u00eb \ud83d\ude00", "unknown": "a)" + broken + R"(b"})";
        RestartWithFile(stored);
        EXPECT_EQ(preferences::GetInt("round"), 3);
        EXPECT_EQ(preferences::GetString("name"), "Zoë 😀");
        // The letter and one replacement character, U+FFFD, take 1 + 3 = 4 bytes. The rest is not
        // compared, since a broken sequence may yield more than one replacement.
        EXPECT_EQ(preferences::GetString("unknown").substr(0, 4), "a\xEF\xBF\xBD");
        // No value has been changed, yet the original bytes must lie aside by the end of this
        // frame.
        Step();
        EXPECT_EQ(Contents(file_ + ".unreadable-1"), stored);
    }
}

TEST_F(PlatformTest, AReadOnlyOrLinkedFileIsReplacedWithOneLineToSaySo) {
    namespace fs = std::filesystem;
    for (const std::string_view kind : {"read-only", "link"}) {
        SCOPED_TRACE(kind);
        engine.reset();
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) remove_all(entry.path());
        if (kind == "link") {
            std::ofstream(dataFolder.Path() + "/elsewhere.json") << R"({"round": 3})";
            fs::create_symlink(dataFolder.Path() + "/elsewhere.json", file_);
        } else {
            std::ofstream(file_) << R"({"round": 3})";
            fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        Restart();
        // Capturing starts after the restart, so only lines from the save are counted.
        const LogCapture log;
        preferences::SetInt("round", 4);
        Step();
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_THAT(log.lines[0], testing::HasSubstr(kind == "link" ? "was a link" : "was read-only"));
        // symlink_status looks at the entry itself; a plain check of the path would follow a link
        // and pass although it was still there.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
    }
}

TEST_F(PlatformTest, OnlyARegularFileIsReadAndNothingIsWrittenThroughALink) {
    namespace fs = std::filesystem;
    const std::string elsewhere = dataFolder.Path() + "/elsewhere.json";
    const std::string aside = file_ + ".unreadable-1";
    const auto standIn = [&](std::string_view kind) {
        if (kind == "pipe") {
            // ASSERT_EQ returns from the lambda only, so a failure here is recorded while the test
            // itself goes on.
            ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
        }
        if (kind == "link") fs::create_symlink(elsewhere, file_);
        if (kind == "stale draft") fs::create_symlink(elsewhere, file_ + ".new");
    };
    for (const std::string_view kind : {"pipe", "link", "stale draft"}) {
        SCOPED_TRACE(kind);
        engine.reset();
        // Removing a link leaves its target alone, and a path that does not exist is no error.
        for (const std::string& path : {file_, aside, file_ + ".new"}) fs::remove(path);
        std::ofstream(elsewhere) << R"({"round": 3})";
        standIn(kind);

        Restart();  // A pipe would block it here for good.
        // The 3 stored elsewhere must not show through the link, so the fallback is expected.
        EXPECT_EQ(preferences::GetInt("round"), 0);
        preferences::SetInt("round", 1);
        Step();
        EXPECT_EQ(Contents(elsewhere), R"({"round": 3})");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
        EXPECT_THAT(Contents(file_), testing::HasSubstr("\"round\": 1"));
        // The pipe and the link stood in the store's own place and were moved aside; the stale
        // draft only lay next to it, so there was nothing to keep.
        EXPECT_EQ(fs::exists(fs::symlink_status(aside)), kind != "stale draft");
    }
}

TEST_F(PlatformTest, AFileOfUnusableValuesIsSetAsideOnceAndItsValuesKept) {
    const std::string damaged = R"({"round": 3, "name": 7})";
    RestartWithFile(damaged);
    // The text is well-formed JSON and loads without complaint, so the caller that finds a value
    // unusable has to ask for the copy.
    preferences::SetAsideBeforeSaving();
    Step();
    EXPECT_EQ(Contents(file_ + ".unreadable-1"), damaged);
    EXPECT_THAT(Contents(file_), testing::HasSubstr("\"round\": 3"));

    // The request does not outlast the restart: the ordinary save that follows must not put a
    // second copy aside.
    Restart();
    preferences::SetInt("round", 4);
    Step();
    EXPECT_FALSE(std::filesystem::exists(file_ + ".unreadable-2"));
}

TEST_F(PlatformTest, AKillWhileSavingLeavesOneWholeFramesChanges) {
    constexpr int kSlots = 26;
    const auto slot = [](int index) { return "slot" + std::to_string(index); };
    const LogCapture log;
    RandomGenerator moments;
    // Goes on past 25 kills until a save has got through, as otherwise slots that are all still 0
    // would count as a success.
    for (int kills = 0; kills < 25 || preferences::GetInt(slot(0)) == 0; ++kills) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child gives all slots the same number, saves and starts over without end. It
            // leaves only through SIGKILL, so it never returns into the test runner's code.
            for (int draw = preferences::GetInt(slot(0)) + 1;; ++draw) {
                for (int i = 0; i < kSlots; ++i) preferences::SetInt(slot(i), draw);
                preferences::SaveChanges();
            }
        }
        usleep(moments.Range(500, 15000));
        kill(saver, SIGKILL);
        // A forked child shares the parent's open files and any flock on them, so it must be gone
        // before the engine is restarted.
        waitpid(saver, nullptr, 0);

        Restart();
        // A slot that differs from slot 0 would mean a file mixed from two saves.
        for (int i = 1; i < kSlots; ++i) ASSERT_EQ(preferences::GetInt(slot(i)), preferences::GetInt(slot(0)));
    }
    EXPECT_EQ(log.Count("set aside"), 0);
}

/// What a crash reporter would print, in a process that stops there.
void ReportCrash(int) {
    constexpr std::string_view kReport = "crash report\n";
    (void)!write(STDERR_FILENO, kReport.data(), kReport.size());
    // _exit may be called in a signal handler, unlike exit, which runs handlers and flushes
    // buffers. The 3 tells the parent that this handler ended the process.
    _exit(3);
}

TEST(MutedConsole, GivesWayToACrashReport) {
    for (const int crash : {SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(crash);
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipeEnds[1], STDERR_FILENO);
            // The handlers are in place before the muting starts, so the muting has to give way to
            // handlers it finds already there.
            std::signal(SIGSEGV, ReportCrash);
            std::signal(SIGABRT, ReportCrash);
            const MutedStandardError muted;
            (void)!write(STDERR_FILENO, "muted\n", 6);
            std::raise(crash);
            // Reached only if raise returns; the 0 then fails the parent's check for 3.
            _exit(0);
        }
        // While the parent held its own write end, read would never report the end of the pipe and
        // the loop below would hang.
        close(pipeEnds[1]);
        std::string output;
        // A count of 0 marks the end of the pipe and stops the loop; -1 converts to true and so
        // needs the break of its own.
        for (std::array<char, 256> buffer{}; const ssize_t count = read(pipeEnds[0], buffer.data(), buffer.size());) {
            if (count < 0) break;
            output.append(buffer.data(), static_cast<std::size_t>(count));
        }
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(output, "crash report\n");
        EXPECT_EQ(WEXITSTATUS(status), 3);
    }
}

TEST_F(PlatformTest, TheDataFolderFollowsTheEnvironmentAndThenTheAccount) {
    // Keeps an engine that is given no folder away from the preferences of whoever runs the test.
    const ScopedVariable sandbox("XDG_DATA_HOME", dataFolder.Path().c_str());
    engine.emplace(EngineOptions{.display = Display::None});
    const auto folderWith = [](const char* dataHome, const char* home) {
        const ScopedVariable first("XDG_DATA_HOME", dataHome), second("HOME", home);
        return device::DataFolder();
    };
    EXPECT_EQ(folderWith("/data", "/home/ada"), "/data/korvel");
    // The XDG base directory rules call for ignoring a relative path, so the home folder decides.
    EXPECT_EQ(folderWith("relative", "/home/ada"), "/home/ada/.local/share/korvel");
    // Both variables are set but empty, which counts as unset, and the account's entry supplies
    // the home.
    EXPECT_EQ(folderWith("", ""), std::string(getpwuid(getuid())->pw_dir) + "/.local/share/korvel");
    // The engine is a fixture member and would outlive the local sandbox; it has to end while the
    // variable still points to the test's folder.
    engine.reset();
}

TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    // Collects the links instead of opening them; the restart puts the changed options into
    // effect.
    options.openLink = [&](const std::string& url) { opened.push_back(url); };
    Restart();
    const LogCapture log;
    // The last four are turned down for different reasons: another scheme, text that a command
    // would take for an option, a space, and nothing at all.
    for (const char* url : {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "https://a b", ""}) {
        device::OpenLink(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c"));
}

}  // namespace
}  // namespace korvel
