/*
 * Combines a small repeatable generator, whose whole state is one 64-bit number, with bytes from
 * the operating system. Those bytes seed the shared generator on its first use and make up
 * identifiers directly.
 */
#include "engine/base/random.h"

#include "engine/base/errors.h"

#include <sys/random.h>

#include <array>
#include <bit>
#include <cerrno>

namespace engine {

Random& Random::Shared() {
    static Random shared = [] {
        std::array<uint8_t, sizeof(uint64_t)> seed{};
        FillWithEntropy(seed);
        return Random(std::bit_cast<uint64_t>(seed));
    }();
    return shared;
}

// SplitMix64: every seed, also 0 and its neighbours, starts a good sequence.
uint64_t Random::Bits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // reach 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since max - min can exceed an int. For 5 and 8 the count is 3, giving 5, 6 or
    // 7.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

void FillWithEntropy(std::span<uint8_t> bytes) {
    while (!bytes.empty()) {
        // A call may fill only part of the span or be interrupted by a signal; the loop then goes
        // on with what is left.
        const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
        if (count >= 0)
            bytes = bytes.subspan(count);
        else if (errno != EINTR)
            throw Error("The system gives no random numbers");
    }
}

std::string NewGuid() {
    std::array<uint8_t, 16> bytes{};
    FillWithEntropy(bytes);
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // the standard variant

    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // The order must be ascending, as each position counts the hyphens already inserted.
    for (const size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, 1, '-');
    return text;
}

} // namespace engine
