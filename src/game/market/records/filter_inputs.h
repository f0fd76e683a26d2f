#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// What the market's filter and offer fields make of what a player typed.
namespace FilterInputs {

/// None for a text that is not one whole number, or one too large for gold.
std::optional<int> ParseWholeNumber(std::string_view text);
/// A player id as it was copied, with or without its "UID#".
std::string PlayerIdOf(std::string_view text);
/// Blanks go, and each comma starts a tag; empty ones stay, so an empty field is one empty tag.
std::vector<std::string> TagsOf(std::string_view text);

} // namespace FilterInputs

} // namespace game
