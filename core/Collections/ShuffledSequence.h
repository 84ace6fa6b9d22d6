#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "core/Collections/WorldRandom.h"

/// A sequence in random order, worked out afresh each time it is walked: begin() draws one key
/// per element (a random value in [0, 1], in the source's order) and sorts by key ascending,
/// keeping the source order of equal keys. A walk holds its own copy of the order, so walks do
/// not disturb one another. Holds `Source` as given: a reference for an lvalue (which must
/// outlive the view), the sequence itself for an rvalue.
template <class Source>
class ShuffledSequence {
public:
    using value_type = std::ranges::range_value_t<std::remove_reference_t<Source>>;

    /// Walks one drawn order.
    class iterator {
    public:
        using value_type = ShuffledSequence::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = const value_type&;
        using pointer = const value_type*;
        // Single pass by contract: each walk starts from begin(), which draws a new order.
        using iterator_concept = std::input_iterator_tag;
        using iterator_category = std::input_iterator_tag;

        /// An iterator at the end of every walk.
        iterator() = default;
        reference operator*() const { return (*order_)[index_]; }
        const value_type* operator->() const { return &(*order_)[index_]; }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index_;
            return before;
        }
        /// Every finished walk equals end(); otherwise equal iterators share a walk and position.
        friend bool operator==(const iterator& a, const iterator& b) {
            if (a.AtEnd() || b.AtEnd()) return a.AtEnd() == b.AtEnd();
            return a.order_ == b.order_ && a.index_ == b.index_;
        }

    private:
        friend class ShuffledSequence;
        explicit iterator(std::shared_ptr<const std::vector<value_type>> order)
            : order_(std::move(order)) {}
        bool AtEnd() const { return order_ == nullptr || index_ >= order_->size(); }
        std::shared_ptr<const std::vector<value_type>> order_;
        std::size_t index_ = 0;
    };

    explicit ShuffledSequence(Source source) : source_(std::forward<Source>(source)) {}

    /// Draws a new order (one random value per element) and starts walking it.
    iterator begin() const {
        std::vector<std::pair<float, std::size_t>> keys;
        std::vector<value_type> elements;
        engine::Random& random = collections_detail::WorldRandom();
        for (const auto& element : source_) {
            keys.emplace_back(random.Value(), elements.size());
            elements.push_back(element);
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto order = std::make_shared<std::vector<value_type>>();
        order->reserve(elements.size());
        for (const auto& key : keys) order->push_back(std::move(elements[key.second]));
        return iterator(std::move(order));
    }
    /// The end of every walk.
    iterator end() const { return iterator(); }

private:
    Source source_;
};
