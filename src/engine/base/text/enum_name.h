#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// The names of enumerators as text. Values from -1 to 63 are found without help. An enumeration with others lists
/// them all in a function beside it: `constexpr auto EnumValues(Kind) { return std::array{Kind::A, Kind::B}; }`
namespace engine {

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

namespace detail {

/// Empty when no enumerator has that value, in which case the compiler prints a cast.
template <auto Value>
constexpr std::string_view SpelledName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const size_t separator = signature.find_last_of(": )");
    return signature[separator] == ')' ? std::string_view() : signature.substr(separator + 1);
}

template <class E>
constexpr auto CandidateValues() {
    if constexpr (requires { EnumValues(E()); }) {
        return EnumValues(E());
    } else {
        std::array<E, 65> values{};
        for (int i = 0; i < 65; ++i)
            values[i] = static_cast<E>(i - std::is_signed_v<std::underlying_type_t<E>>);
        return values;
    }
}

template <class E>
constexpr auto FindEnumerators() {
    constexpr auto values = CandidateValues<E>();
    const auto names = [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array{SpelledName<values[I]>()...};
    }(std::make_index_sequence<values.size()>());

    std::array<Enumerator<E>, values.size()> found{};
    size_t count = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (!names[i].empty())
            found[count++] = {values[i], names[i]};
    return std::pair(found, count);
}

template <class E>
inline constexpr auto enumerators = FindEnumerators<E>();

} // namespace detail

template <class E>
constexpr std::span<const Enumerator<E>> Enumerators() {
    return {detail::enumerators<E>.first.data(), detail::enumerators<E>.second};
}

template <class E>
constexpr bool IsEnumerator(E value) {
    for (const Enumerator<E>& enumerator : Enumerators<E>())
        if (enumerator.value == value)
            return true;
    return false;
}

/// The enumerator's name, or the number when the value has none.
template <class E>
std::string EnumName(E value) {
    for (const Enumerator<E>& enumerator : Enumerators<E>())
        if (enumerator.value == value)
            return std::string(enumerator.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const Enumerator<E>& enumerator : Enumerators<E>())
        if (enumerator.name == name)
            return enumerator.value;
    return std::nullopt;
}

} // namespace engine
