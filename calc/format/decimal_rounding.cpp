#include "format/decimal_rounding.h"

#include <array>
#include <bit>
#include <limits>

namespace veska::fmt {

namespace {

constexpr int kMaxScale = 27; // 5^27 is the largest power of 5 below 2^63

constexpr std::array<std::uint64_t, kMaxScale + 1> powersOfFive() {
    std::array<std::uint64_t, kMaxScale + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 5;
    }
    return p;
}
constexpr auto kPow5 = powersOfFive();

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// Rounds up a quotient whose remainder lies above one half, or at one half
// when the quotient is odd.
std::uint64_t roundHalfEven(std::uint64_t quotient, std::uint64_t remainder,
                            std::uint64_t divisor) {
    const std::uint64_t rest = divisor - remainder;
    if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) {
        return quotient + 1;
    }
    return quotient;
}

// n / 2^shift rounded, for shift 1 to 63.
std::uint64_t shiftRounded(std::uint64_t n, int shift) {
    const std::uint64_t divisor = std::uint64_t{1} << shift;
    return roundHalfEven(n >> shift, n & (divisor - 1), divisor);
}

// n x 2^shift, false when it overflows.
bool shiftedUp(std::uint64_t n, int shift, std::uint64_t& out) {
    if (shift >= 64 || n > (kMax >> shift)) {
        return false;
    }
    out = n << shift;
    return true;
}

} // namespace

bool roundScaledExactly(double magnitude, int scale, std::uint64_t& rounded) {
    if (!(magnitude >= 0.0) || magnitude > std::numeric_limits<double>::max() ||
        scale < -kMaxScale || scale > kMaxScale) {
        return false;
    }
    if (magnitude == 0.0) {
        rounded = 0;
        return true;
    }
    // magnitude = m x 2^b exactly, m odd.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int b = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        b = biased - 1075;
    }
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    b += zeros;

    if (scale >= 0) {
        // m x 5^scale x 2^(b + scale)
        std::uint64_t n = 0;
        if (__builtin_mul_overflow(m, kPow5[static_cast<std::size_t>(scale)], &n)) {
            return false;
        }
        const int shift = b + scale;
        if (shift >= 0) {
            return shiftedUp(n, shift, rounded);
        }
        if (shift <= -64) {
            return false;
        }
        rounded = shiftRounded(n, -shift);
        return true;
    }
    // m x 2^(b + scale) / 5^-scale
    const std::uint64_t five = kPow5[static_cast<std::size_t>(-scale)];
    const int shift = b + scale;
    std::uint64_t numerator = m;
    std::uint64_t divisor = five;
    if (shift >= 0) {
        if (!shiftedUp(m, shift, numerator)) {
            return false;
        }
    } else if (!shiftedUp(five, -shift, divisor)) {
        return false;
    }
    rounded = roundHalfEven(numerator / divisor, numerator % divisor, divisor);
    return true;
}

} // namespace veska::fmt
