#include "storage/Json/JsonValue.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Trelk::Systems::Storage {

namespace {

// Up to this many entries a scan of the keys beats hashing; past it the index is built.
constexpr std::size_t kScanLimit = 8;
constexpr std::uint64_t kEmptySlot = 0;

// A fast 64-bit hash of the key's bytes folded to 32 bits. Keys are asset names such as
// "Level_017" that differ in a byte or two, so every byte has to reach every bit of the result
// (the final mixing step). Not meant to resist keys chosen to collide.
std::uint32_t HashKey(std::string_view key) noexcept {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    const char* p = key.data();
    std::size_t n = key.size();
    std::uint64_t h = kMultiplier ^ n;
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    if (n > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, n);
        h = (h ^ word) * kMultiplier;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

std::uint64_t MakeSlot(std::uint32_t hash, std::size_t entry) noexcept {
    return (static_cast<std::uint64_t>(hash) << 32) | static_cast<std::uint64_t>(entry + 1);
}
std::uint32_t SlotHash(std::uint64_t slot) noexcept { return static_cast<std::uint32_t>(slot >> 32); }
std::size_t SlotEntry(std::uint64_t slot) noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(slot)) - 1;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

JsonMap::JsonMap() noexcept = default;
JsonMap::JsonMap(JsonMap&& other) noexcept = default;
JsonMap& JsonMap::operator=(JsonMap&& other) noexcept = default;
JsonMap::~JsonMap() = default;

JsonMap::JsonMap(std::initializer_list<Entry> entries) {
    Reserve(entries.size());
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

JsonMap::JsonMap(const JsonMap& other) : entries_(other.entries_), slotCount_(other.slotCount_) {
    if (other.slots_) {
        slots_ = std::make_unique<std::uint64_t[]>(slotCount_);
        std::copy_n(other.slots_.get(), slotCount_, slots_.get());
    }
}

JsonMap& JsonMap::operator=(const JsonMap& other) {
    if (this != &other) *this = JsonMap(other);
    return *this;
}

std::size_t JsonMap::Probe(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = slotCount_ - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == kEmptySlot) return i;
        if (SlotHash(slot) == hash && entries_[SlotEntry(slot)].key == key) return i;
    }
}

void JsonMap::Rebuild(std::size_t slotCount) {
    auto slots = std::make_unique<std::uint64_t[]>(slotCount);  // zeroed: all empty
    const std::size_t mask = slotCount - 1;
    if (slots_) {
        for (std::size_t i = 0; i < slotCount_; ++i) {
            const std::uint64_t slot = slots_[i];
            if (slot == kEmptySlot) continue;
            std::size_t j = SlotHash(slot) & mask;
            while (slots[j] != kEmptySlot) j = (j + 1) & mask;
            slots[j] = slot;
        }
    } else {
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            const std::uint32_t hash = HashKey(entries_[e].key);
            std::size_t j = hash & mask;
            while (slots[j] != kEmptySlot) j = (j + 1) & mask;
            slots[j] = MakeSlot(hash, e);
        }
    }
    slots_ = std::move(slots);
    slotCount_ = slotCount;
}

const JsonValue* JsonMap::Find(std::string_view key) const {
    if (!slots_) {
        for (const Entry& entry : entries_) {
            if (entry.key == key) return &entry.value;
        }
        return nullptr;
    }
    const std::uint64_t slot = slots_[Probe(key, HashKey(key))];
    return slot == kEmptySlot ? nullptr : &entries_[SlotEntry(slot)].value;
}

JsonValue* JsonMap::Find(std::string_view key) {
    return const_cast<JsonValue*>(static_cast<const JsonMap&>(*this).Find(key));
}

JsonValue& JsonMap::Set(std::string key, JsonValue value) {
    if (!slots_) {
        for (Entry& entry : entries_) {
            if (entry.key == key) return entry.value = std::move(value);
        }
        entries_.push_back(Entry{std::move(key), std::move(value)});
        if (entries_.size() > kScanLimit) Rebuild(std::bit_ceil(entries_.size() * 4));
        return entries_.back().value;
    }
    const std::uint32_t hash = HashKey(key);
    std::size_t i = Probe(key, hash);
    if (slots_[i] != kEmptySlot) return entries_[SlotEntry(slots_[i])].value = std::move(value);
    entries_.push_back(Entry{std::move(key), std::move(value)});
    slots_[i] = MakeSlot(hash, entries_.size() - 1);
    if (entries_.size() * 2 > slotCount_) Rebuild(slotCount_ * 2);
    return entries_.back().value;
}

std::size_t JsonMap::Size() const noexcept { return entries_.size(); }
bool JsonMap::Empty() const noexcept { return entries_.empty(); }

void JsonMap::Reserve(std::size_t count) {
    entries_.reserve(count);
    if (count > kScanLimit && slotCount_ < count * 2) Rebuild(std::bit_ceil(count * 2));
}

JsonMap::const_iterator JsonMap::begin() const noexcept { return entries_.begin(); }
JsonMap::const_iterator JsonMap::end() const noexcept { return entries_.end(); }

bool operator==(const JsonMap& a, const JsonMap& b) { return a.entries_ == b.entries_; }

JsonValue::JsonValue(char16_t unit) : value_(std::string()) {
    AppendUtf8(std::get<std::string>(value_), unit);
}

JsonValue::JsonValue(char32_t character) : value_(std::string()) {
    if (character > 0x10FFFF) throw std::out_of_range("JSON text character above U+10FFFF");
    AppendUtf8(std::get<std::string>(value_), character);
}

void JsonValue::ThrowOutOfRange() {
    throw std::out_of_range("JSON integer above the 64-bit signed range");
}

void JsonValue::ThrowWrongKind(JsonKind wanted) const {
    throw std::logic_error("JSON value is " + std::string(ToString(Kind())) + ", not " +
                           std::string(ToString(wanted)));
}

std::string_view ToString(JsonKind kind) noexcept {
    switch (kind) {
        case JsonKind::Null: return "Null";
        case JsonKind::Boolean: return "Boolean";
        case JsonKind::Integer: return "Integer";
        case JsonKind::Float32: return "Float32";
        case JsonKind::Floating: return "Floating";
        case JsonKind::Text: return "Text";
        case JsonKind::List: return "List";
        case JsonKind::Map: return "Map";
    }
    return "?";
}

}  // namespace Trelk::Systems::Storage
