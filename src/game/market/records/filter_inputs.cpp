/*
 * Turns typed text into a number, a player id or a list of tags, with functions that share no
 * state.
 */
#include "game/market/records/filter_inputs.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game::FilterInputs {

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12a" ends short of the text and
    // gives none. A leading minus is accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string PlayerIdOf(std::string_view text) {
    std::string id(text);
    // Searches from the start after each cut, so a mark that the cut itself joins together goes
    // too: "UIDUID##" ends up empty.
    for (size_t at = id.find("UID#"); at != std::string::npos; at = id.find("UID#"))
        id.erase(at, 4);
    return id;
}

std::vector<std::string> TagsOf(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
    // One tag is there from the start, so back() is valid; "a,,b" gives "a", an empty tag and "b".
    std::vector<std::string> tags(1);
    for (const char c : packed)
        if (c == ',')
            tags.emplace_back();
        else
            tags.back() += c;
    return tags;
}

} // namespace game::FilterInputs
