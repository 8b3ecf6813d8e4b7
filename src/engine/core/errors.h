#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace korvel {

/// Something the game cannot run without. Unless it is caught on the way, the program prints the message as one line
/// and exits with status 1.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file under `assets/` is missing or malformed.
class AssetError : public FatalError {
public:
    AssetError(std::string_view file, std::string_view problem)
        : FatalError(std::string(file) + ": " + std::string(problem)) {}
};

}  // namespace korvel
