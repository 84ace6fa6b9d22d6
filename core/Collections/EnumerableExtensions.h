#pragma once

#include <ranges>
#include <utility>

#include "core/Collections/ShuffledSequence.h"

/// Helpers for sequences (any forward range), called with the sequence first.
class EnumerableExtensions {
public:
    /// `sequence` in random order, drawn anew on every walk (see ShuffledSequence). Nothing is
    /// drawn until the result is walked.
    template <std::ranges::forward_range Sequence>
    static ShuffledSequence<Sequence> Shuffle(Sequence&& sequence) {
        return ShuffledSequence<Sequence>(std::forward<Sequence>(sequence));
    }
};
