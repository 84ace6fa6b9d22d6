/*
 * Turns file names into paths under a given folder, and creates that folder. The two functions
 * share no state: the first judges the name's text alone and throws, the second works on the disk
 * and returns false.
 */
#include "storage/Files/DataFolder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "core/Logging/LogHelper.h"

namespace Trelk::Systems::Storage {

std::filesystem::path ResolveInDataFolder(const std::filesystem::path& folder,
                                          std::string_view name) {
    const std::filesystem::path relative(name);
    auto refuse = [&](const char* why) {
        throw std::invalid_argument("file name \"" + std::string(name) + "\" refused: " + why);
    };
    if (name.empty()) refuse("it is empty");
    // The system calls would cut the name at a NUL, past the checks below.
    if (name.find('\0') != std::string_view::npos) refuse("it holds a NUL character");
    // Joining with operator/ would drop the folder for an absolute name, so this must precede the
    // join.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        refuse("it is an absolute path");
    }
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const auto& part : relative) {
        if (part == "..") refuse("it leaves the data folder");
    }
    // A trailing slash, as in "saves/", leaves the filename empty.
    if (relative.filename().empty() || relative.filename() == ".") refuse("it names a folder");
    return folder / relative;
}

bool CreateDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // A file of that name is not an error to create_directories in every library.
        const bool isFolder = std::filesystem::is_directory(folder, error);
        // If is_directory itself failed, its own reason is kept for the log.
        if (!error && !isFolder) error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error) return true;
    LogHelper::LogError(
        "Could not create the data folder " + folder.string() + ": " + error.message(), "", 0);
    return false;
}

}  // namespace Trelk::Systems::Storage
