#pragma once

#include <cstdint>

namespace stillpoint {

/// A stream of random numbers that is the same for one seed on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : mState(seed) {}

    /// From `low` up to but excluding `high`, each equally likely; `low` when that range is empty.
    int Int(int low, int high) {
        if (high <= low) return low;
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
    }

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

    /// From `low` to `high`, both included.
    float Float(float low, float high) { return low + (high - low) * Value(); }

private:
    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = mState += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    std::uint64_t mState;
};

} // namespace stillpoint
