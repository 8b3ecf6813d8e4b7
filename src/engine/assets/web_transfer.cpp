#include <emscripten.h>

#include "engine/assets/transfer.h"

namespace korvel::assets {
namespace {

struct Answer {
    Transfer::State state = Transfer::State::Going;
    std::string bytes;
};

/// The page keeps the files that arrive late beside itself, under "assets/", and its service worker keeps them too.
/// The browser answers between two frames, on the main thread.
class Download final : public Transfer {
public:
    explicit Download(std::string_view path) {
        const std::string address = "assets/" + std::string(path);
        // The answer outlives a download that is dropped before the browser has answered.
        emscripten_async_wget_data(address.c_str(), new std::shared_ptr<Answer>(answer_), Arrived, Failed);
    }

    State Poll() override { return answer_->state; }

    std::string Take() override {
        return answer_->state == State::Failed ? "the download failed" : std::move(answer_->bytes);
    }

private:
    static std::shared_ptr<Answer> Claim(void* held) {
        auto* answer = static_cast<std::shared_ptr<Answer>*>(held);
        std::shared_ptr<Answer> claimed = std::move(*answer);
        delete answer;
        return claimed;
    }

    static void Arrived(void* held, void* bytes, int size) {
        const std::shared_ptr<Answer> answer = Claim(held);
        answer->bytes.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
        answer->state = State::Arrived;
    }

    static void Failed(void* held) { Claim(held)->state = State::Failed; }

    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
};

}  // namespace

std::unique_ptr<Transfer> StartTransfer(std::string_view path) { return std::make_unique<Download>(path); }

}  // namespace korvel::assets
