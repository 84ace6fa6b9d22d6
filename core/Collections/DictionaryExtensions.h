#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "core/Collections/ValueText.h"

/// Helpers for collections of key and value pairs, called with the collection first.
class DictionaryExtensions {
public:
    /// Adds each element of `source` to `target`, in order: appended to a sequence container,
    /// inserted into a set (an element already present is passed over, as adding it to a set
    /// does) or a map (a key already present is std::invalid_argument naming "target", as adding
    /// it to a dictionary fails). A null `target` is std::invalid_argument naming "target", also
    /// when `source` is null too; a null `source`, naming "source".
    template <class Target, class Source>
    static void AddRange(Target* target, const Source* source) {
        if (target == nullptr) throw std::invalid_argument("target is null");
        if (source == nullptr) throw std::invalid_argument("source is null");
        for (const auto& element : *source) {
            if constexpr (requires { target->push_back(element); }) {
                target->push_back(element);
            } else if constexpr (requires {
                                     typename Target::mapped_type;
                                     target->insert(element).second;
                                 }) {
                if (!target->insert(element).second) {
                    throw std::invalid_argument("target already holds this key");
                }
            } else {
                target->insert(element);
            }
        }
    }
    /// As above, for collections that are there.
    template <class Target, class Source>
    static void AddRange(Target& target, const Source& source) {
        AddRange(&target, &source);
    }

    /// "{", then one line per entry in the map's own order, `"key": [value]` with the value's
    /// text form (empty for a null value), the lines joined by a line feed, then "}". An empty
    /// map gives "{}". Keys are written as they are, without escaping.
    template <class Map>
    static std::string Jsonize(const Map& map) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) text += '\n';
            first = false;
            text.append("\"").append(collections_detail::ValueText(key)).append("\": [");
            text.append(collections_detail::ValueText(value)).append("]");
        }
        text += '}';
        return text;
    }

    /// One line per entry in the map's own order, "key: value" with the value's text form,
    /// joined by a line feed (the target platform's line break). An empty map gives "".
    template <class Map>
    static std::string Print(const Map& map) {
        std::string text;
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) text += '\n';
            first = false;
            text.append(collections_detail::ValueText(key)).append(": ");
            text.append(collections_detail::ValueText(value));
        }
        return text;
    }
};
