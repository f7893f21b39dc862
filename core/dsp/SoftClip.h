#pragma once

#include <cmath>

/** The saturator at the end of every all-pass chain and of the output limiter:
    odd-symmetric, 0 at 0, below 1 in magnitude. Computed in double precision.
*/
inline float softClip (float sample) noexcept
{
    const double s = sample;
    const double a = std::abs (s);
    const double s2 = s * s;
    const double y = s * (s2 * (0.215166815390934 * s2 * a + 1.05622909486427) + a + 1.0);
    return (float) (y / (std::abs (y) + 1.02718982441289));
}
