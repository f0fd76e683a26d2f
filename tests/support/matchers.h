/*
 * Adds matchers for vectors and exception messages, and readable printing of vectors to
 * GoogleTest.
 */
#pragma once

#include "engine/math/math.h"

#include <gmock/gmock.h>

namespace glm {

// It must stand in `glm`, where GoogleTest finds it through the argument's type.
template <length_t Length, class T>
void PrintTo(const vec<Length, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

namespace testing_support {

MATCHER_P2(IsNear, expected, tolerance, "") {
    // A distance equal to the tolerance still passes.
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto IsNear(Vector expected) {
    return IsNear(expected, 1e-4f);
}

/// For `EXPECT_THAT([&] { ... }, FailsWith("part of the message"))`.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

} // namespace testing_support
