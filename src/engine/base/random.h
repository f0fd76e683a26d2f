#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <utility>

namespace engine {

/// A fast generator that gives the same numbers from the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// The generator of the game's main thread. Assign a seeded one to repeat a run.
    static Random& Shared();

    uint64_t Bits();
    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    bool Chance(float probability) { return Value() < probability; }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count)
            std::swap(items[count - 1], items[Range(0, count)]);
    }

private:
    uint64_t state;
};

/// Unpredictable bytes from the operating system. Any thread may call this.
void FillWithEntropy(std::span<uint8_t> bytes);

/// A new random identifier in its 36-character, lower-case, hyphenated form. Seeds do not affect it.
std::string NewGuid();

} // namespace engine
