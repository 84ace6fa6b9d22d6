#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Trelk::Systems::Storage {

class JsonValue;

/// An ordered sequence of values (a JSON array).
using JsonList = std::vector<JsonValue>;

/// What a JsonValue holds. The order is that of JsonValue's alternatives.
enum class JsonKind : std::uint8_t {
    Null,
    Boolean,
    Integer,   ///< 64-bit signed
    Float32,   ///< written with 7 or 9 significant digits; the reader never makes one
    Floating,  ///< 64-bit, written with 15 or 17 significant digits
    Text,      ///< UTF-8, see JsonValue
    List,
    Map,
    UnsignedInteger,  ///< 64-bit unsigned above the signed range; the reader never makes one
};

/// Text keys to values (a JSON object), iterated in the order in which each key was first set.
/// Keys compare byte for byte, so case-sensitively. Small maps are searched in order; larger
/// ones keep a hash index beside the entries, so a save file of thousands of variables is still
/// looked up in constant time per key. Entries are never moved once stored (they live in blocks
/// of 8, 16, 32, ... entries), so growing copies nothing, and pointers to values and iterators
/// stay valid through Set and Reserve for as long as the map is not assigned to or destroyed.
/// Holds fewer than 2^31 entries.
class JsonMap {
public:
    struct Entry;
    class const_iterator;

    /// An empty map.
    JsonMap() noexcept;
    /// The entries set in list order (a repeated key keeps its first position, last value).
    JsonMap(std::initializer_list<Entry> entries);
    /// A copy of every entry, in order.
    JsonMap(const JsonMap& other);
    /// Takes the entries over; `other` is left empty.
    JsonMap(JsonMap&& other) noexcept;
    /// A copy of every entry, in order.
    JsonMap& operator=(const JsonMap& other);
    /// Takes the entries over; `other` is left empty.
    JsonMap& operator=(JsonMap&& other) noexcept;
    ~JsonMap();

    /// The value under `key`, or nullptr.
    const JsonValue* Find(std::string_view key) const;
    /// The value under `key`, or nullptr.
    JsonValue* Find(std::string_view key);
    /// Stores `value` under `key`: a new key goes last; a present key gets the new value and
    /// keeps its position. Returns the stored value.
    JsonValue& Set(std::string key, JsonValue value);
    /// Number of entries.
    std::size_t Size() const noexcept { return size_; }
    /// Whether the map has no entry.
    bool Empty() const noexcept { return size_ == 0; }
    /// Makes room for `count` entries in all, so that many Sets allocate nothing more.
    void Reserve(std::size_t count);

    /// Entries in order. Keys cannot be changed through iteration: the index depends on them.
    const_iterator begin() const noexcept;
    /// End of the entries.
    const_iterator end() const noexcept;

    /// Same keys with equal values in the same order.
    friend bool operator==(const JsonMap& a, const JsonMap& b);

private:
    friend class JsonMapBuilder;

    static constexpr std::size_t kFirstBlock = 8;  // entries in block 0; block b holds 8 << b

    static std::size_t BlockOf(std::size_t index) noexcept;
    static std::size_t BlockStart(std::size_t block) noexcept;
    Entry& At(std::size_t index) noexcept;
    const Entry& At(std::size_t index) const noexcept;
    // Constructs an entry after the last one, without looking at the keys or the index.
    template <class... ValueArgs>
    Entry& Append(std::string&& key, ValueArgs&&... value);
    void ReserveBlocks(std::size_t count);
    void AddBlock();
    void Clear() noexcept;
    void Rebuild(std::size_t slotCount);
    // Applies Set's rule to keys repeated among the entries and indexes the map.
    void MergeRepeatsAndIndex();

    std::vector<Entry*> blocks_;  // raw storage; the first size_ entries are constructed
    std::size_t size_ = 0;
    // Open-addressed hash index, built once the map outgrows a plain scan: each slot holds the
    // key's 32-bit hash in its high half (so growing needs no rehash of the keys and most
    // mismatches are rejected without a string compare) and entry index + 1 in its low half
    // (0 marks an empty slot). At most half the slots are used.
    std::unique_ptr<std::uint64_t[]> slots_;
    std::size_t slotCount_ = 0;
};

/// Builds a map from entries in order, faster than Set one by one for many entries: keys are
/// not looked up as they come; Finish applies Set's rule to repeated keys (the first position
/// keeps the last value) and builds the index once, at its final size.
class JsonMapBuilder {
public:
    /// Adds an entry after the others, its value made in place from `value`.
    template <class... ValueArgs>
    void Add(std::string&& key, ValueArgs&&... value) {
        map_.Append(std::move(key), std::forward<ValueArgs>(value)...);
    }
    /// The map; the builder is spent.
    JsonMap Finish() &&;

private:
    JsonMap map_;
};

namespace JsonValueDetail {
// Character types hold one character, written as a one-character text, not as a number.
template <class T>
inline constexpr bool kIsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;
}  // namespace JsonValueDetail

/// One value of a JSON tree: null, a boolean, a number, a text, a list or a map; it owns its
/// children. Texts are UTF-8 `std::string`s; a text may also hold a lone UTF-16 surrogate,
/// encoded as the three bytes UTF-8 would give its code point (ED A0..BF xx), which is how the
/// reader keeps a \u escape of one half of a pair so that it writes back the same.
class JsonValue {
public:
    /// Null.
    JsonValue() noexcept = default;
    /// Null.
    JsonValue(std::nullptr_t) noexcept {}
    /// A boolean.
    JsonValue(bool value) noexcept : value_(value) {}
    /// An integer of any width: Integer, or UnsignedInteger for an unsigned value above
    /// INT64_MAX, which is written in decimal all the same.
    template <std::integral T>
    requires(!std::is_same_v<T, bool> && !JsonValueDetail::kIsCharacter<T>) JsonValue(T value)
    noexcept {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(INT64_MAX)) {
                value_ = static_cast<std::uint64_t>(value);
                return;
            }
        }
        value_ = static_cast<std::int64_t>(value);
    }
    /// A 32-bit floating number (Float32).
    JsonValue(float value) noexcept : value_(value) {}
    /// A 64-bit floating number (Floating).
    JsonValue(double value) noexcept : value_(value) {}
    /// A decimal number, kept as the nearest 64-bit floating number (Floating).
    JsonValue(long double value) noexcept : value_(static_cast<double>(value)) {}
    /// A text (UTF-8).
    JsonValue(std::string text) noexcept : value_(std::move(text)) {}
    /// A text (UTF-8), copied.
    JsonValue(std::string_view text) : value_(std::string(text)) {}
    /// A text (UTF-8, zero-terminated, not null), copied.
    JsonValue(const char* text) : value_(std::string(text)) {}
    /// A single character, as the one-character text holding it.
    JsonValue(char c) : value_(std::string(1, c)) {}
    /// A single UTF-16 unit, as the one-unit text holding it (UTF-8).
    JsonValue(char16_t unit);
    /// A single character (code point up to U+10FFFF), as the one-character text holding it.
    JsonValue(char32_t character);
    /// A list.
    JsonValue(JsonList list) noexcept : value_(std::move(list)) {}
    /// A map.
    JsonValue(JsonMap map) noexcept : value_(std::move(map)) {}

    /// What the value holds.
    JsonKind Kind() const noexcept { return static_cast<JsonKind>(value_.index()); }
    /// Whether the value holds the kind named (one line for each kind).
    bool IsNull() const noexcept { return Kind() == JsonKind::Null; }
    bool IsBoolean() const noexcept { return Kind() == JsonKind::Boolean; }
    bool IsInteger() const noexcept { return Kind() == JsonKind::Integer; }
    bool IsFloat32() const noexcept { return Kind() == JsonKind::Float32; }
    bool IsFloating() const noexcept { return Kind() == JsonKind::Floating; }
    bool IsText() const noexcept { return Kind() == JsonKind::Text; }
    bool IsList() const noexcept { return Kind() == JsonKind::List; }
    bool IsMap() const noexcept { return Kind() == JsonKind::Map; }
    bool IsUnsignedInteger() const noexcept { return Kind() == JsonKind::UnsignedInteger; }

    /// Each As* needs the value to be of that kind and throws std::logic_error otherwise.
    /// The boolean.
    bool AsBoolean() const { return Get<bool>(JsonKind::Boolean); }
    /// The integer.
    std::int64_t AsInteger() const { return Get<std::int64_t>(JsonKind::Integer); }
    /// The unsigned integer above the signed range.
    std::uint64_t AsUnsignedInteger() const {
        return Get<std::uint64_t>(JsonKind::UnsignedInteger);
    }
    /// The 32-bit floating number.
    float AsFloat32() const { return Get<float>(JsonKind::Float32); }
    /// The 64-bit floating number.
    double AsFloating() const { return Get<double>(JsonKind::Floating); }
    /// The text (UTF-8), owned by this value.
    const std::string& AsText() const { return Get<std::string>(JsonKind::Text); }
    /// The text (UTF-8), owned by this value.
    std::string& AsText() { return Get<std::string>(JsonKind::Text); }
    /// The list, owned by this value.
    const JsonList& AsList() const { return Get<JsonList>(JsonKind::List); }
    /// The list, owned by this value.
    JsonList& AsList() { return Get<JsonList>(JsonKind::List); }
    /// The map, owned by this value.
    const JsonMap& AsMap() const { return Get<JsonMap>(JsonKind::Map); }
    /// The map, owned by this value.
    JsonMap& AsMap() { return Get<JsonMap>(JsonKind::Map); }

    /// Same kind and equal contents (maps in the same order). Numbers of different kinds are
    /// unequal, and NaN equals nothing, as in IEEE arithmetic.
    friend bool operator==(const JsonValue& a, const JsonValue& b) = default;

private:
    [[noreturn]] void ThrowWrongKind(JsonKind wanted) const;

    template <class T>
    const T& Get(JsonKind kind) const {
        if (const T* held = std::get_if<T>(&value_)) return *held;
        ThrowWrongKind(kind);
    }
    template <class T>
    T& Get(JsonKind kind) {
        if (T* held = std::get_if<T>(&value_)) return *held;
        ThrowWrongKind(kind);
    }

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, JsonList, JsonMap,
                 std::uint64_t>
        value_;
};

/// One key and its value.
struct JsonMap::Entry {
    std::string key;
    JsonValue value;

    friend bool operator==(const Entry& a, const Entry& b) = default;
};

/// Walks the entries in order.
class JsonMap::const_iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    /// An iterator of no map.
    const_iterator() noexcept = default;

    /// The entry; valid while the iterator is.
    reference operator*() const noexcept { return *entry_; }
    pointer operator->() const noexcept { return entry_; }
    const_iterator& operator++() noexcept {
        ++index_;
        if (++entry_ == blockEnd_ && index_ < map_->size_) Seek();
        return *this;
    }
    const_iterator operator++(int) noexcept {
        const_iterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) noexcept {
        return a.index_ == b.index_;
    }

private:
    friend class JsonMap;
    const_iterator(const JsonMap* map, std::size_t index) noexcept : map_(map), index_(index) {
        if (index_ < map_->size_) Seek();
    }
    void Seek() noexcept {
        const std::size_t block = BlockOf(index_);
        const Entry* first = map_->blocks_[block];
        entry_ = first + (index_ - BlockStart(block));
        blockEnd_ = first + (kFirstBlock << block);
    }

    const JsonMap* map_ = nullptr;
    std::size_t index_ = 0;
    const Entry* entry_ = nullptr;
    const Entry* blockEnd_ = nullptr;
};

inline std::size_t JsonMap::BlockOf(std::size_t index) noexcept {
    return static_cast<std::size_t>(std::bit_width(index / kFirstBlock + 1)) - 1;
}
inline std::size_t JsonMap::BlockStart(std::size_t block) noexcept {
    return kFirstBlock * ((std::size_t{1} << block) - 1);
}

template <class... ValueArgs>
JsonMap::Entry& JsonMap::Append(std::string&& key, ValueArgs&&... value) {
    const std::size_t block = BlockOf(size_);
    if (block == blocks_.size()) AddBlock();
    Entry* entry = new (&blocks_[block][size_ - BlockStart(block)])
        Entry{std::move(key), JsonValue(std::forward<ValueArgs>(value)...)};
    ++size_;
    return *entry;
}

inline JsonMap::const_iterator JsonMap::begin() const noexcept { return {this, 0}; }
inline JsonMap::const_iterator JsonMap::end() const noexcept { return {this, size_}; }

/// Readable name of a kind, for messages ("Null", "Text", ...).
std::string_view ToString(JsonKind kind) noexcept;

}  // namespace Trelk::Systems::Storage
