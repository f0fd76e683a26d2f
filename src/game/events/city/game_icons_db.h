#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

/// An icon and the colours that go with it: the info panel of an event, its marker on the map, its row in a profile.
struct GameIconData {
    std::string key;
    std::string icon; ///< its name in the icon font
    Color colorTop;
    Color colorBottom;
    Color colorIcon; ///< tints the icon

    void Describe(Fields& fields) {
        fields("key", key);
        fields("icon", icon);
        fields("colorTop", colorTop);
        fields("colorBottom", colorBottom);
        fields("colorIcon", colorIcon);
    }
};

/// The icons of the game's events, keyed by the name of the event's type ("HOPPING"), from content/events/icons.json.
struct GameIconsDB {
    std::vector<GameIconData> icons;

    static GameIconsDB Load();

    /// The first entry whose key is exactly `key`; an error when there is none, because every event that is placed
    /// in the city must have one.
    GameIconData GetIconAndDataByKey(std::string_view key) const;
    std::string GetIconByKey(std::string_view key) const { return GetIconAndDataByKey(key).icon; }

    void Describe(Fields& fields) { fields("icons", icons); }
};

} // namespace game
