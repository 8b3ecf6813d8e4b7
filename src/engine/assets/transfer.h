#pragma once

#include <memory>
#include <string>
#include <string_view>

/// How the platform brings in a file that arrives late: desktop_transfer.cpp reads it from disk on a thread of its own,
/// web_transfer.cpp downloads it from beside the page.
namespace korvel::assets {

class Transfer {
public:
    enum class State { Going, Arrived, Failed };

    virtual ~Transfer() = default;
    /// Asked on the main thread, once a frame, until it is no longer `Going`.
    virtual State Poll() = 0;
    /// Once it has arrived, the file's bytes; once it has failed, why.
    virtual std::string Take() = 0;
};

std::unique_ptr<Transfer> StartTransfer(std::string_view path);

}  // namespace korvel::assets
