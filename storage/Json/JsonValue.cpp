/*
 * Keeps a JSON object's entries in insertion order in blocks of doubling size, and finds them by
 * key, either by scanning block 0 or through an open-addressing hash index. Growth adds blocks and
 * leaves existing entries in place, so their addresses stay good and the index can refer to them
 * by number. Set looks a key up before appending it, while JsonMapBuilder::Finish merges repeated
 * keys and builds the index in one pass at the end; either way the last value wins at the first
 * position. The remaining code turns single characters into UTF-8 text values and names the value
 * kinds.
 */
#include "storage/Json/JsonValue.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace Trelk::Systems::Storage {

namespace {

// Up to this many entries a scan of the keys beats hashing; past it the index is built.
constexpr std::size_t kScanLimit = 8;
constexpr std::uint64_t kEmptySlot = 0;

// Copied with memcpy because p may have any alignment. The word is in the machine's byte order, so
// hashes suit an index in memory only.
std::uint64_t Load64(const char* p) noexcept {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}
std::uint32_t Load32(const char* p) noexcept {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

// Each step can be undone (the multiplier is odd), so two different inputs never mix to the same
// 64-bit result.
std::uint64_t Mix(std::uint64_t h) noexcept {
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
}

// A fast hash of the key's bytes, folded to 32 bits. Keys are asset names such as "Level_017"
// that differ in a byte or two, so every byte reaches every bit of the result (the final
// mixing). Short keys are read as two overlapping words rather than byte by byte. Not meant to
// resist keys chosen to collide.
std::uint32_t HashKey(std::string_view key) noexcept {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    const char* p = key.data();
    const std::size_t n = key.size();
    // The length seeds the hash, so "a" and "aa" differ although the short branch below gathers
    // the same bytes from both. An empty key reads no byte at all.
    std::uint64_t h = (n + 1) * kMultiplier;
    if (n >= 8) {
        std::size_t i = 0;
        // Stops while one to eight bytes remain: for n = 9 it takes bytes 0 to 7 once and the load
        // below takes 1 to 8; for n = 8 it does not run.
        for (; i + 8 < n; i += 8) h = Mix(h ^ Load64(p + i)) * kMultiplier;
        h ^= Load64(p + n - 8);  // the last eight, overlapping the words before
    } else if (n >= 4) {
        h ^= (static_cast<std::uint64_t>(Load32(p)) << 32) | Load32(p + n - 4);
    } else if (n > 0) {
        h ^= (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
             (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
             static_cast<unsigned char>(p[n - 1]);
    }
    return static_cast<std::uint32_t>(Mix(h * kMultiplier));
}

void Prefetch(const void* address) noexcept {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// The hash goes in the upper half, the entry number plus one in the lower. The added one keeps a
// used slot from equalling kEmptySlot: hash 0 with entry 0 gives 1.
std::uint64_t MakeSlot(std::uint32_t hash, std::size_t entry) noexcept {
    return (static_cast<std::uint64_t>(hash) << 32) | static_cast<std::uint64_t>(entry + 1);
}
std::uint32_t SlotHash(std::uint64_t slot) noexcept {
    return static_cast<std::uint32_t>(slot >> 32);
}
// Only for a used slot; an empty one would wrap to a huge entry number.
std::size_t SlotEntry(std::uint64_t slot) noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(slot)) - 1;
}

// Surrogates are not refused: U+D83D becomes the three bytes ED A0 BD. The upper limit is not
// checked here either, so the caller must keep c at or below U+10FFFF.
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

JsonMap::JsonMap(JsonMap&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      size_(std::exchange(other.size_, 0)),
      slots_(std::move(other.slots_)),
      slotCount_(std::exchange(other.slotCount_, 0)) {
    // size_ and slotCount_ are zeroed along with the list, so the source is left as a valid empty
    // map that destroys nothing.
    other.blocks_.clear();
}

JsonMap& JsonMap::operator=(JsonMap&& other) noexcept {
    // Without this test a self-move would destroy the entries it is about to take.
    if (this != &other) {
        Clear();
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        size_ = std::exchange(other.size_, 0);
        slots_ = std::move(other.slots_);
        slotCount_ = std::exchange(other.slotCount_, 0);
    }
    return *this;
}

JsonMap::~JsonMap() { Clear(); }

void JsonMap::Clear() noexcept {
    std::size_t left = size_;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        // Only the first size_ places hold constructed entries. Blocks reserved beyond them get a
        // count of 0 and are just freed.
        const std::size_t count = std::min(left, kFirstBlock << b);
        std::destroy_n(blocks_[b], count);
        left -= count;
        ::operator delete(blocks_[b]);
    }
    blocks_.clear();
    size_ = 0;
    slots_.reset();
    slotCount_ = 0;
}

JsonMap::JsonMap(std::initializer_list<Entry> entries) {
    Reserve(entries.size());
    for (const Entry& entry : entries) Set(entry.key, entry.value);
}

JsonMap::JsonMap(const JsonMap& other) {
    ReserveBlocks(other.size_);
    for (const Entry& entry : other) Append(std::string(entry.key), JsonValue(entry.value));
    if (other.slots_) {
        // The entries were appended in the same order, so their numbers match and the slots can be
        // copied without hashing a key.
        slotCount_ = other.slotCount_;
        slots_ = std::make_unique<std::uint64_t[]>(slotCount_);
        std::copy_n(other.slots_.get(), slotCount_, slots_.get());
    }
}

JsonMap& JsonMap::operator=(const JsonMap& other) {
    // The copy is complete before anything here changes, so a failed allocation leaves this map as
    // it was.
    if (this != &other) *this = JsonMap(other);
    return *this;
}

JsonMap::Entry& JsonMap::At(std::size_t index) noexcept {
    const std::size_t block = BlockOf(index);
    return blocks_[block][index - BlockStart(block)];
}

const JsonMap::Entry& JsonMap::At(std::size_t index) const noexcept {
    const std::size_t block = BlockOf(index);
    return blocks_[block][index - BlockStart(block)];
}

// Adds blocks until the one holding index count - 1 exists. The test for 0 comes first because
// count - 1 would wrap.
void JsonMap::ReserveBlocks(std::size_t count) {
    while (count > 0 && BlockOf(count - 1) >= blocks_.size()) AddBlock();
}

void JsonMap::AddBlock() {
    static_assert(kScanLimit <= kFirstBlock, "a map without index keeps all in block 0");
    // Fewer than 2^31 entries: the index keeps entry numbers in 32 bits.
    if (blocks_.size() >= 28) throw std::length_error("JSON map too large");
    // Room in the list first, so that the push below cannot throw after the allocation. The
    // list grows by doubling: a map read entry by entry would otherwise reallocate it for
    // every block.
    if (blocks_.size() == blocks_.capacity()) {
        blocks_.reserve(std::max<std::size_t>(blocks_.size() * 2, 4));
    }
    const std::size_t entries = kFirstBlock << blocks_.size();
    // Raw memory: no Entry is constructed until one is appended, and size_ tells how many are.
    blocks_.push_back(static_cast<Entry*>(::operator new(sizeof(Entry) * entries)));
}

void JsonMap::Reserve(std::size_t count) {
    ReserveBlocks(count);
    // The table has at least two slots per expected entry: a count of 100 gives 256. A map without
    // index has slotCount_ 0, so it gets one here even while still empty.
    if (count > kScanLimit && slotCount_ < count * 2) Rebuild(std::bit_ceil(count * 2));
}

// slotCount must be a power of two, for the mask, and exceed the number of entries, or the search
// for an empty slot would not end.
void JsonMap::Rebuild(std::size_t slotCount) {
    auto slots = std::make_unique<std::uint64_t[]>(slotCount);  // zeroed: all empty
    const std::size_t mask = slotCount - 1;
    // An existing index already holds every hash, so the keys need not be read again. The entry
    // numbers are carried over unchanged, so this path is right only if no entry has moved.
    if (slots_) {
        for (std::size_t i = 0; i < slotCount_; ++i) {
            const std::uint64_t slot = slots_[i];
            if (slot == kEmptySlot) continue;
            std::size_t j = SlotHash(slot) & mask;
            while (slots[j] != kEmptySlot) j = (j + 1) & mask;
            slots[j] = slot;
        }
    } else {
        for (std::size_t e = 0; e < size_; ++e) {
            const std::uint32_t hash = HashKey(At(e).key);
            std::size_t j = hash & mask;
            while (slots[j] != kEmptySlot) j = (j + 1) & mask;
            slots[j] = MakeSlot(hash, e);
        }
    }
    slots_ = std::move(slots);
    slotCount_ = slotCount;
}

void JsonMap::MergeRepeatsAndIndex() {
    const std::size_t count = size_;
    std::vector<std::size_t> repeats;  // later entries whose value went to an earlier one
    if (count <= kScanLimit) {
        Entry* entries = count > 0 ? blocks_[0] : nullptr;  // all in the first block
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (entries[j].key == entries[i].key) {
                    // The scan meets the earliest equal key first, so with three repeats the third
                    // value also lands in the first entry. repeats is filled in ascending order,
                    // which the compaction below relies on.
                    entries[j].value = std::move(entries[i].value);
                    repeats.push_back(i);
                    break;
                }
            }
        }
    } else {
        slotCount_ = std::bit_ceil(count * 2);
        slots_ = std::make_unique<std::uint64_t[]>(slotCount_);
        // A big map's slots are spread over more memory than the caches hold: each key's
        // hash is taken kAhead keys early and its slot fetched, so the misses overlap.
        constexpr std::size_t kAhead = 16;
        std::uint32_t hashes[kAhead];
        const std::size_t mask = slotCount_ - 1;
        const_iterator ahead = begin();
        for (std::size_t i = 0; i < count && i < kAhead; ++i, ++ahead) {
            hashes[i] = HashKey(ahead->key);
            Prefetch(&slots_[hashes[i] & mask]);
        }
        const_iterator entry = begin();
        for (std::size_t i = 0; i < count; ++i, ++entry) {
            // The hash must be read before its place is reused: step 0 takes hashes[0], then
            // stores the hash of key 16 there for step 16.
            const std::uint32_t hash = hashes[i % kAhead];
            if (i + kAhead < count) {
                const std::uint32_t later = HashKey(ahead->key);
                ++ahead;
                hashes[i % kAhead] = later;
                Prefetch(&slots_[later & mask]);
            }
            for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
                const std::uint64_t held = slots_[slot];
                if (held == kEmptySlot) {
                    slots_[slot] = MakeSlot(hash, i);
                    break;
                }
                // The stored hash is compared first, so an entry's memory is touched only when all
                // 32 bits agree; the key then decides.
                if (SlotHash(held) == hash && At(SlotEntry(held)).key == entry->key) {
                    At(SlotEntry(held)).value = std::move(At(i).value);
                    repeats.push_back(i);
                    break;
                }
            }
        }
    }
    if (repeats.empty()) return;
    // Rare: a damaged or hand-edited file. Drop the repeats and index the rest afresh.
    std::size_t kept = 0;
    // Closes the gaps in order. Keys a, b, a, c give repeats = {2}: c moves from 3 to 2, and entry
    // 3 is then destroyed as the tail.
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (next < repeats.size() && repeats[next] == i) {
            ++next;
            continue;
        }
        if (kept != i) At(kept) = std::move(At(i));
        ++kept;
    }
    for (std::size_t i = kept; i < count; ++i) At(i).~Entry();
    size_ = kept;
    // The entry numbers have shifted, so the old slots must go before Rebuild, which would
    // otherwise copy them instead of hashing the keys.
    slots_.reset();
    slotCount_ = 0;
    if (size_ > kScanLimit) Rebuild(std::bit_ceil(size_ * 2));
}

const JsonValue* JsonMap::Find(std::string_view key) const {
    if (!slots_) {
        for (std::size_t i = 0; i < size_; ++i) {
            if (blocks_[0][i].key == key) return &blocks_[0][i].value;  // all in the first block
        }
        return nullptr;
    }
    const std::uint32_t hash = HashKey(key);
    const std::size_t mask = slotCount_ - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = slots_[slot];
        // An empty slot ends the search, since an insertion would have used it. Emptying a single
        // slot would therefore hide keys placed after it.
        if (held == kEmptySlot) return nullptr;
        if (SlotHash(held) == hash && At(SlotEntry(held)).key == key) {
            return &At(SlotEntry(held)).value;
        }
    }
}

JsonValue* JsonMap::Find(std::string_view key) {
    return const_cast<JsonValue*>(static_cast<const JsonMap&>(*this).Find(key));
}

JsonValue& JsonMap::Set(std::string key, JsonValue value) {
    // A known key keeps its place in the order, and only its value is replaced.
    if (JsonValue* present = Find(key)) return *present = std::move(value);
    const std::size_t index = size_;
    Entry& entry = Append(std::move(key), std::move(value));
    if (slots_) {
        const std::uint32_t hash = HashKey(entry.key);
        const std::size_t mask = slotCount_ - 1;
        std::size_t slot = hash & mask;
        while (slots_[slot] != kEmptySlot) slot = (slot + 1) & mask;
        slots_[slot] = MakeSlot(hash, index);
        // Keeps at least half the slots empty, so probe runs stay short and always end.
        if (size_ * 2 > slotCount_) Rebuild(slotCount_ * 2);
    } else if (size_ > kScanLimit) {
        // The ninth entry brings the first index: 36 rounds up to 64 slots, enough until the 33rd
        // entry. The new entry is already appended, so Rebuild includes it.
        Rebuild(std::bit_ceil(size_ * 4));
    }
    return entry.value;
}

// Entries are compared position by position, so the same entries in another order make unequal
// maps. Whether either map has an index plays no part.
bool operator==(const JsonMap& a, const JsonMap& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
}

// Merging must come before the map is handed out: without an index, Find looks in block 0 alone.
// The builder's own map is left empty.
JsonMap JsonMapBuilder::Finish() && {
    map_.MergeRepeatsAndIndex();
    return std::move(map_);
}

// Takes one UTF-16 unit, so a lone surrogate is kept as three bytes. A character beyond U+FFFF
// needs the char32_t constructor.
JsonValue::JsonValue(char16_t unit) : value_(std::string()) {
    AppendUtf8(std::get<std::string>(value_), unit);
}

JsonValue::JsonValue(char32_t character) : value_(std::string()) {
    if (character > 0x10FFFF) throw std::out_of_range("JSON text character above U+10FFFF");
    AppendUtf8(std::get<std::string>(value_), character);
}

// The message names both kinds, for example "JSON value is Text, not List".
void JsonValue::ThrowWrongKind(JsonKind wanted) const {
    throw std::logic_error("JSON value is " + std::string(ToString(Kind())) + ", not " +
                           std::string(ToString(wanted)));
}

std::string_view ToString(JsonKind kind) noexcept {
    switch (kind) {
        case JsonKind::Null:
            return "Null";
        case JsonKind::Boolean:
            return "Boolean";
        case JsonKind::Integer:
            return "Integer";
        case JsonKind::Float32:
            return "Float32";
        case JsonKind::Floating:
            return "Floating";
        case JsonKind::Text:
            return "Text";
        case JsonKind::List:
            return "List";
        case JsonKind::Map:
            return "Map";
        case JsonKind::UnsignedInteger:
            return "UnsignedInteger";
    }
    // Reached only by a number outside the enumerators above, such as one made by a cast.
    return "?";
}

}  // namespace Trelk::Systems::Storage
