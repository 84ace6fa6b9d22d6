/*
 * Reads, writes, tests and deletes named files in the world's persistent data folder. Each of
 * these operations first turns its name into a FolderEntry through Entry, which asks the world for
 * the folder again on every call, so no path is kept here. Text is stored either as it is or, by
 * SaveObject, behind a header that LoadObject checks before it hands the text back. Both ways of
 * writing end in WriteWhole, which turns a failed replacement into an exception.
 */
#include "storage/LocalStorage/LocalStorageSystem.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "engine/World.h"
#include "storage/Files/AtomicFile.h"
#include "storage/Files/FolderEntry.h"
#include "storage/Files/ReadFile.h"

namespace Trelk::Systems::LocalStorage {

namespace {

constexpr std::array<char, 8> kMagic = {'T', 'R', 'L', 'K', 'O', 'B', 'J', '1'};
// 8 marker bytes plus 8 length bytes, so the text starts at offset 16.
constexpr std::size_t kHeaderSize = kMagic.size() + 8;

void WriteWhole(const Storage::FolderEntry& entry, std::string_view bytes) {
    const Storage::ReplaceResult result = Storage::ReplaceFileAtomically(entry, bytes);
    // Only a failed replacement is an error here; an unflushed folder still holds the file.
    if (!result.replaced) throw std::runtime_error(result.error);
}

}  // namespace

Storage::FolderEntry LocalStorageSystem::Entry(std::string_view name) const {
    return Storage::FolderEntry(GetWorld().PersistentDataPath(), name);
}

std::string LocalStorageSystem::Path() const { return GetWorld().PersistentDataPath().string(); }

// Only std::system_error becomes false; a name refused with std::invalid_argument still reaches
// the caller.
bool LocalStorageSystem::FileExists(std::string_view name) const {
    try {
        return Entry(name).Kind() == Storage::EntryKind::File;
    } catch (const std::system_error&) {
        return false;  // a folder on the way is missing, a link, or not to be looked into
    }
}

std::string LocalStorageSystem::ReadText(std::string_view name) const {
    return Storage::ReadWholeFile(Entry(name));
}

void LocalStorageSystem::WriteText(std::string_view name, std::string_view text) const {
    WriteWhole(Entry(name), text);
}

void LocalStorageSystem::SaveObject(std::string_view name, std::string_view text) const {
    std::string bytes(kMagic.begin(), kMagic.end());
    uint64_t length = text.size();
    // Shifting puts the low byte first whatever the machine's byte order: a length of 300 is
    // stored as 2C 01 and six zero bytes.
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    bytes.append(text);
    WriteWhole(Entry(name), bytes);
}

std::string LocalStorageSystem::LoadObject(std::string_view name) const {
    const Storage::FolderEntry entry = Entry(name);
    const std::string bytes = Storage::ReadWholeFile(entry);
    const std::string path = entry.Path().string();
    // The size is tested first so that the marker compare and the length loop stay inside the
    // buffer. A file of exactly 16 bytes passes and holds an empty text.
    if (bytes.size() < kHeaderSize ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        throw std::runtime_error(path + " was not written by SaveObject");
    }
    uint64_t length = 0;
    for (int i = 0; i < 8; ++i) {
        // Without the unsigned char step, a byte of 0x80 or more would be sign-extended where char
        // is signed and would set all the higher bits.
        length |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[kMagic.size() + i]))
                  << (8 * i);
    }
    if (length != bytes.size() - kHeaderSize) {
        throw std::runtime_error(path + " is cut short or has extra bytes");
    }
    return bytes.substr(kHeaderSize);
}

void LocalStorageSystem::DeleteFile(std::string_view name) const {
    try {
        Entry(name).Remove();
    } catch (const std::system_error& e) {
        // A missing file, or a missing folder on its way, is no error.
        if (e.code() != std::errc::no_such_file_or_directory) throw;
    }
}

}  // namespace Trelk::Systems::LocalStorage
