#pragma once

#include <filesystem>
#include <string>

namespace Trelk::Systems::Storage {

/// The whole file as bytes. Throws std::system_error when it cannot be opened and
/// std::runtime_error when reading fails part-way.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace Trelk::Systems::Storage
