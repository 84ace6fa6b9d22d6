#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/Collections/Grid.h"

/// Helpers for two-dimensional arrays (Grid), called with the grid first.
class GridExtensions {
public:
    /// The (row, column) of the first cell equal to `item`, scanning row 0 to the last and each
    /// row from column 0; (-1, -1) when none is.
    template <class T>
    static std::pair<int, int> IndexOf(const Grid<T>& grid, const std::type_identity_t<T>& item) {
        for (std::size_t row = 0; row < grid.Rows(); ++row) {
            for (std::size_t column = 0; column < grid.Columns(); ++column) {
                if (grid(row, column) == item) {
                    return {static_cast<int>(row), static_cast<int>(column)};
                }
            }
        }
        return {-1, -1};
    }
};
