#pragma once

#include <cstddef>

// The warning lines of the collection helpers, kept in one place so their texts stay exactly
// as logged. Each is one LogHelper::LogWarning line with the empty tag, so it begins with ": ".
//
// {0} of the empty and subset warnings stands for the default the helper returns. Here that is
// an empty std::optional, which has no text, so {0} is filled with the empty text and the line
// ends in "default()" whatever the element type; the line then reads the same on every compiler,
// where a type's name would not.
namespace collections_detail {

/// "Could not swap indexes: [{0}, {1}]. List count too low: [{2}]."
void WarnSwap(int first, int second, std::size_t count);
/// "Array length is 0. Returning default({0})", for arrays and sequences alike.
void WarnEmpty();
/// "(Array length is 0 || objects < array.Length). Returning default({0})"
void WarnArraySubset();
/// "(List count is 0 || objects < list.Count). Returning default({0})"
void WarnListSubset();

}  // namespace collections_detail
