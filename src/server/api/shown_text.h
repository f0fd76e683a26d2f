#pragma once

#include <string_view>

namespace engine {
class Json;
}

namespace server {

/// The rule for what a player writes for others to see: a car's name, a club's, a nickname, a description, a line
/// of chat. It is well-formed UTF-8 with no control characters, nothing that turns the direction of writing for
/// what follows, and no pile of combining marks that spills over the lines around it.
bool IsFitToShow(std::string_view text);
/// The same of every text in a JSON document that others are shown, the names of its members too, however deep.
bool IsFitToShowThroughout(const engine::Json& value);

} // namespace server
