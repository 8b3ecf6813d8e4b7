/*
 * Turns an asset path into a transfer that its owner polls and then empties. The worker's result
 * passes through a future into `outcome_`, which supplies the state and the text; a path that does
 * not exist gets its outcome at construction, with no thread started.
 */
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/transfer.h"

namespace korvel::assets {
namespace {

struct Outcome {
    Transfer::State state;
    std::string bytes;  ///< Or why it failed.
};

Outcome ReadWhole(const std::string& diskPath) {
    std::ifstream file(diskPath, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) return {Transfer::State::Failed, "the file cannot be read"};
    // An empty file that opens also arrives, with no bytes.
    return {Transfer::State::Arrived, std::move(bytes)};
}

/// The disk is read on a thread of its own, which touches nothing of the engine's, so that no frame waits for it.
class DiskRead final : public Transfer {
public:
    explicit DiskRead(std::string diskPath)
        : reading_(std::async(std::launch::async, ReadWhole, std::move(diskPath))) {}
    explicit DiskRead(Outcome outcome) : outcome_(std::move(outcome)) {}

    State Poll() override {
        // `outcome_` is tested first because `get()` leaves the future without a state, as does
        // construction from an outcome, and waiting on such a future is undefined.
        if (!outcome_ && reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            outcome_ = reading_.get();
        }
        return outcome_ ? outcome_->state : State::Going;
    }

    // Throws `std::bad_optional_access` until `Poll` has stored an outcome; the text is moved out,
    // so take it once.
    std::string Take() override { return std::move(outcome_.value().bytes); }

private:
    std::future<Outcome> reading_;
    std::optional<Outcome> outcome_;
};

}  // namespace

std::unique_ptr<Transfer> StartTransfer(std::string_view path) {
    if (!Exists(path)) return std::make_unique<DiskRead>(Outcome{Transfer::State::Failed, "the file is missing"});
    return std::make_unique<DiskRead>(DiskPath(path));
}

}  // namespace korvel::assets
