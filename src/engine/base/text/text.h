#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8. Lengths count characters; a damaged byte counts as one and reads as U+FFFD.
namespace engine {

bool IsValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

size_t TextLength(std::string_view text);
/// The first `length` characters.
std::string_view TextPrefix(std::string_view text, size_t length);

/// Letter case is known for Latin-1 and Cyrillic.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// For keys and header names: only A to Z are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// For a piece of a web address: letters, digits and "-_.~" stay, every other byte becomes %XX, also blanks.
std::string EscapeForUrl(std::string_view text);
/// The text without the markup that labels obey (<b>, <color=...> and their ends), for where nothing draws it.
std::string WithoutMarkup(std::string_view text);

/// Nothing unless the whole text is a number that fits a `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace engine
