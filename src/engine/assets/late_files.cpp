#include "engine/assets/late_files.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/transfer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace korvel::assets {

namespace {

/// What has arrived, as it came: a picker that goes back to a team shows its picture again at once, and the files are
/// small beside what they decode to.
struct Kept : std::map<std::string, std::shared_ptr<const std::string>, std::less<>> {};

}  // namespace

class Fetching {
public:
    /// A network that has just dropped often comes back within a few seconds; asking sooner would only fill the log.
    static constexpr double kSecondsBeforeAskingAgain = 5.0;

    Fetching(std::string path, std::function<void(const std::string& bytes)> arrived)
        : path_(std::move(path)), arrived_(std::move(arrived)), transfer_(StartTransfer(path_)) {}

    /// Whether the file is in and waits to be handed over.
    bool HasCome() {
        if (!transfer_ && Time::Real() >= askAgainAt_) transfer_ = StartTransfer(path_);
        if (!transfer_) return false;
        switch (transfer_->Poll()) {
            case Transfer::State::Going: return false;
            case Transfer::State::Arrived: return true;
            case Transfer::State::Failed: break;
        }
        AskAgainLater(transfer_->Take());
        return false;
    }

    /// False if it has to be asked for again.
    bool HandOver() {
        auto bytes = std::make_shared<const std::string>(std::exchange(transfer_, nullptr)->Take());
        try {
            arrived_(*bytes);
        } catch (const AssetError& error) {
            AskAgainLater(error.what());
            return false;
        }
        log::Info(log::kAssets, "Fetched {}", path_);
        RunState<Kept>()[path_] = std::move(bytes);
        return true;
    }

private:
    void AskAgainLater(std::string_view why) {
        log::Warning(log::kAssets, "Could not fetch {}: {}; asking again in {} s", path_, why,
                     kSecondsBeforeAskingAgain);
        transfer_ = nullptr;
        askAgainAt_ = Time::Real() + kSecondsBeforeAskingAgain;
    }

    std::string path_;
    std::function<void(const std::string& bytes)> arrived_;
    std::unique_ptr<Transfer> transfer_;
    double askAgainAt_ = 0.0;
};

namespace {

struct LateFiles {
    std::set<std::string, std::less<>> paths = Read();

    static std::set<std::string, std::less<>> Read() {
        std::set<std::string, std::less<>> paths;
        if (!Exists(kLateFileList)) return paths;
        std::istringstream lines(ReadFile(kLateFileList));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) paths.insert(std::move(line));
        }
        return paths;
    }
};

/// In the order they were asked for.
struct Asked : std::vector<std::weak_ptr<Fetching>> {};

}  // namespace

bool ArrivesLate(std::string_view path) { return RunState<LateFiles>().paths.contains(path); }

bool IsFetching() {
    const Asked& asked = RunState<Asked>();
    return std::any_of(asked.begin(), asked.end(), [](const std::weak_ptr<Fetching>& each) { return !each.expired(); });
}

std::shared_ptr<const std::string> FetchedBefore(std::string_view path) {
    const Kept& kept = RunState<Kept>();
    const auto found = kept.find(path);
    return found != kept.end() ? found->second : nullptr;
}

std::shared_ptr<Fetching> Fetch(std::string path, std::function<void(const std::string& bytes)> arrived) {
    auto fetching = std::make_shared<Fetching>(std::move(path), std::move(arrived));
    RunState<Asked>().push_back(fetching);
    return fetching;
}

void DeliverFetched() {
    // Each is decoded as it is handed over: a bracket's worth of them at once would hold up a phone's frame.
    constexpr int kMostHandedOverInAFrame = 4;
    int handedOver = 0;
    // A handler may ask for more, which then waits for the next frame.
    Asked asked = std::exchange(RunState<Asked>(), {});
    std::erase_if(asked, [&](const std::weak_ptr<Fetching>& each) {
        const std::shared_ptr<Fetching> fetching = each.lock();
        if (fetching == nullptr) return true;
        if (handedOver == kMostHandedOverInAFrame || !fetching->HasCome()) return false;
        ++handedOver;
        return fetching->HandOver();
    });
    Asked& askedMeanwhile = RunState<Asked>();
    askedMeanwhile.insert(askedMeanwhile.begin(), asked.begin(), asked.end());
}

}  // namespace korvel::assets
