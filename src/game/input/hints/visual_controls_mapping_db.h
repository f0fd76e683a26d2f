#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

/// The picture of a key or button. Gamepad buttons are shown by their place, which is the same on every make.
struct ButtonSprite {
    enum class Shape {
        Key,   ///< a key cap with `text` on it
        Pill,  ///< a shoulder button, trigger or stick, with `text` on it
        Face,  ///< the four face buttons, with the one at `place` lit
        Cross, ///< the direction pad, with the arm at `place` lit
    };
    enum class Place { None, Up, Right, Down, Left };

    Shape shape = Shape::Key;
    std::string text;
    Place place = Place::None;

    bool operator==(const ButtonSprite&) const = default;
};

struct ButtonSpriteMapping {
    std::string buttonName; ///< as the input system displays it
    ButtonSprite sprite;

    void Describe(Fields& fields);
};

/// The pictures of one kind of device.
struct VisualControlsMappingListScriptable {
    std::string schemeName;
    std::vector<ButtonSpriteMapping> buttonMappings;

    std::optional<ButtonSprite> GetSpriteForButton(std::string_view buttonName) const;
    void Describe(Fields& fields);
};

/// content/button_pictures.json
struct VisualControlsMappingDB {
    std::vector<VisualControlsMappingListScriptable> controlSchemes;

    /// Null when there is none.
    const VisualControlsMappingListScriptable* GetControlScheme(std::string_view schemeName) const;
    std::optional<ButtonSprite> GetSpriteForButton(std::string_view schemeName, std::string_view buttonName) const;

    static VisualControlsMappingDB Load();
    void Describe(Fields& fields);
};

} // namespace game
