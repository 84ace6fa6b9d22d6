#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The World's one source of random numbers: a seedable Mersenne twister, so a test that fixes
/// the seed sees the same draws on every run. Unseeded it starts from the generator's standard
/// seed, so the program seeds it when it wants runs to differ. Main thread only.
class Random {
public:
    /// Restarts the sequence; the same seed gives the same draws.
    void Seed(uint32_t seed) { generator_.seed(seed); }

    /// A uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive
    /// without drawing.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
        return distribution(generator_);
    }

    /// A uniform value in [minInclusive, maxInclusive], both ends included (reversed ends are
    /// allowed and give the same range); one raw draw.
    float Range(float minInclusive, float maxInclusive) {
        const float t = Value();
        // t = 1 must give exactly the top end, which a + (b - a) * t may miss by rounding.
        return t >= 1.0f ? maxInclusive : minInclusive + (maxInclusive - minInclusive) * t;
    }

    /// A uniform value in [0, 1], both ends included; one raw draw.
    float Value() {
        // Dividing by the largest raw value is what makes 1 reachable.
        constexpr double kMax = static_cast<double>(std::mt19937::max());
        return static_cast<float>(static_cast<double>(generator_()) / kMax);
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
