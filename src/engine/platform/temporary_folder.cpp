/*
 * Lets mkdtemp pick and create a unique folder, whose name the destructor then deletes by.
 */
#include "engine/platform/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace korvel {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "korvel-XXXXXX") {
    // Overwrites the X's inside path_ itself, which then holds the real name.
    if (mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing, which in a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace korvel
