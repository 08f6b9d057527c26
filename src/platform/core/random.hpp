#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace zr {

// The run's one source of chance. Same seed and same input give the same run; modules never reseed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    // A whole number from a to b inclusive; bounds that are not whole are first truncated toward zero.
    int between(double a, double b)
    {
        const auto lo = static_cast<long long>(std::trunc(a)), hi = static_cast<long long>(std::trunc(b));
        if (hi <= lo) return static_cast<int>(lo);
        return static_cast<int>(std::uniform_int_distribution<long long>(lo, hi)(engine_));
    }
    // A number in [0, 1).
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }
    int sign() { return between(0, 1) ? 1 : -1; }

    template <class T> void shuffle(std::vector<T>& items)
    {
        // Fisher-Yates with our own draws, so the order does not depend on the standard library.
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(between(0, static_cast<double>(i - 1)));
            std::swap(items[i - 1], items[j]);
        }
    }

    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace zr
