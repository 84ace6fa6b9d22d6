#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

/// A rectangular two-dimensional array, stored row by row. The helpers take grids where the
/// framework's two-dimensional arrays appear; every row has the same number of columns, which
/// a vector of vectors could not promise.
template <class T>
class Grid {
public:
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;

    /// An empty grid: no rows, no columns.
    Grid() = default;
    /// `rows` by `columns` cells, each a copy of `fill`.
    Grid(std::size_t rows, std::size_t columns, const T& fill = T{})
        : rows_(rows), columns_(columns), cells_(rows * columns, fill) {}
    /// Rows given in order, e.g. {{1, 2}, {3, 4}}; rows of unequal length are an argument error
    /// (std::invalid_argument naming "rows").
    Grid(std::initializer_list<std::initializer_list<T>> rows) : rows_(rows.size()) {
        columns_ = rows.size() == 0 ? 0 : rows.begin()->size();
        cells_.reserve(rows_ * columns_);
        for (const auto& row : rows) {
            if (row.size() != columns_) throw std::invalid_argument("rows must be of equal length");
            cells_.insert(cells_.end(), row.begin(), row.end());
        }
    }

    std::size_t Rows() const { return rows_; }
    std::size_t Columns() const { return columns_; }
    /// True when the grid has no cell (no rows or no columns).
    bool Empty() const { return cells_.empty(); }

    /// The cell at `row`, `column`, unchecked: both must be inside the grid.
    reference operator()(std::size_t row, std::size_t column) {
        return cells_[row * columns_ + column];
    }
    const_reference operator()(std::size_t row, std::size_t column) const {
        return cells_[row * columns_ + column];
    }
    /// The cell at `row`, `column`; outside the grid is std::out_of_range.
    reference At(std::size_t row, std::size_t column) {
        Check(row, column);
        return (*this)(row, column);
    }
    const_reference At(std::size_t row, std::size_t column) const {
        Check(row, column);
        return (*this)(row, column);
    }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    void Check(std::size_t row, std::size_t column) const {
        if (row >= rows_ || column >= columns_) throw std::out_of_range("grid index");
    }

    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::vector<T> cells_;
};
