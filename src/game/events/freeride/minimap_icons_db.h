#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

/// How one kind of thing is marked on the city's maps.
struct MinimapIconParam {
    std::string id;
    std::string sprite; ///< its name in the icon font
    Color color = colors::white;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("sprite", sprite);
        fields("color", color);
    }
};

/// The marks of the city's maps, from content/city/minimap_icons.json.
struct MinimapIconsDB {
    std::vector<MinimapIconParam> minimapIconParams;

    static MinimapIconsDB Load();

    void Describe(Fields& fields) { fields("minimapIconParams", minimapIconParams); }
};

} // namespace game
