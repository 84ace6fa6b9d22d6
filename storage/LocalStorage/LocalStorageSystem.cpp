#include "storage/LocalStorage/LocalStorageSystem.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/World.h"
#include "storage/Files/AtomicFile.h"
#include "storage/Files/DataFolder.h"
#include "storage/Files/ReadFile.h"

namespace Trelk::Systems::LocalStorage {

namespace {

constexpr std::array<char, 8> kMagic = {'T', 'R', 'L', 'K', 'O', 'B', 'J', '1'};
constexpr std::size_t kHeaderSize = kMagic.size() + 8;

void WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
    const Storage::ReplaceResult result = Storage::ReplaceFileAtomically(path, bytes);
    // Only a failed replacement is an error here; an unflushed folder still holds the file.
    if (!result.replaced) throw std::runtime_error(result.error);
}

}  // namespace

std::filesystem::path LocalStorageSystem::Resolve(std::string_view name) const {
    return Storage::ResolveInDataFolder(GetWorld().PersistentDataPath(), name);
}

std::string LocalStorageSystem::Path() const { return GetWorld().PersistentDataPath().string(); }

bool LocalStorageSystem::FileExists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(Resolve(name), error);
}

std::string LocalStorageSystem::ReadText(std::string_view name) const {
    return Storage::ReadWholeFile(Resolve(name));
}

void LocalStorageSystem::WriteText(std::string_view name, std::string_view text) const {
    WriteWhole(Resolve(name), text);
}

void LocalStorageSystem::SaveObject(std::string_view name, std::string_view text) const {
    std::string bytes(kMagic.begin(), kMagic.end());
    uint64_t length = text.size();
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    bytes.append(text);
    WriteWhole(Resolve(name), bytes);
}

std::string LocalStorageSystem::LoadObject(std::string_view name) const {
    const std::filesystem::path path = Resolve(name);
    const std::string bytes = Storage::ReadWholeFile(path);
    if (bytes.size() < kHeaderSize ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        throw std::runtime_error(path.string() + " was not written by SaveObject");
    }
    uint64_t length = 0;
    for (int i = 0; i < 8; ++i) {
        length |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[kMagic.size() + i]))
                  << (8 * i);
    }
    if (length != bytes.size() - kHeaderSize) {
        throw std::runtime_error(path.string() + " is cut short or has extra bytes");
    }
    return bytes.substr(kHeaderSize);
}

void LocalStorageSystem::DeleteFile(std::string_view name) const {
    std::error_code error;
    std::filesystem::remove(Resolve(name), error);
    if (error) throw std::system_error(error, "could not delete " + std::string(name));
}

}  // namespace Trelk::Systems::LocalStorage
