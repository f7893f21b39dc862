#pragma once

#include <cmath>
#include <limits>

/** The mark of a remembered value that has not been given yet: not a number,
    so that no real value equals it and the first change check against it
    always passes. */
template <typename Number>
inline constexpr Number unsetValue = std::numeric_limits<Number>::quiet_NaN();

template <typename Number>
bool isUnset (Number value) noexcept
{
    return std::isnan (value);
}
