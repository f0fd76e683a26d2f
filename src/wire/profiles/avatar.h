#pragma once

#include "wire/prelude.h"

namespace wire {

/// A picture that a player may choose, as content/avatars.json lists them. The bake paints one for each, and the
/// server lets a player choose only these; the first is a new player's.
struct Avatar {
    std::string id; ///< also the name of its picture

    void Describe(Fields& fields) { fields.Required("id", id); }
};

/// The file in content/ that lists them.
inline constexpr char avatarsFile[] = "avatars.json";

} // namespace wire
