/*
 * Reads the button pictures from json and finds one in two steps: the scheme by its name, then the
 * button within that scheme. Both searches want an exact match and take the first of any
 * duplicates. A miss at either step gives an empty result, not an error.
 */
#include "game/input/hints/visual_controls_mapping_db.h"

#include "engine/base/json/content.h"

namespace game {

void ButtonSpriteMapping::Describe(Fields& fields) {
    // Only the name is required. An entry without a shape or place keeps the defaults, a key cap
    // and no place.
    fields.Required("buttonName", buttonName);
    fields("shape", sprite.shape);
    fields("text", sprite.text);
    fields("place", sprite.place);
}

std::optional<ButtonSprite> VisualControlsMappingListScriptable::GetSpriteForButton(std::string_view buttonName) const {
    const auto found = std::ranges::find(buttonMappings, buttonName, &ButtonSpriteMapping::buttonName);
    // Gives a copy of the sprite, so the caller holds nothing that points into the table.
    return found == buttonMappings.end() ? std::nullopt : std::optional(found->sprite);
}

void VisualControlsMappingListScriptable::Describe(Fields& fields) {
    fields.Required("schemeName", schemeName);
    fields("buttonMappings", buttonMappings);
}

// The pointer leads into controlSchemes, so it must not be kept beyond a change to that vector.
const VisualControlsMappingListScriptable*
VisualControlsMappingDB::GetControlScheme(std::string_view schemeName) const {
    const auto found = std::ranges::find(controlSchemes, schemeName, &VisualControlsMappingListScriptable::schemeName);
    return found == controlSchemes.end() ? nullptr : &*found;
}

std::optional<ButtonSprite> VisualControlsMappingDB::GetSpriteForButton(std::string_view schemeName,
                                                                        std::string_view buttonName) const {
    const auto* scheme = GetControlScheme(schemeName);
    return scheme ? scheme->GetSpriteForButton(buttonName) : std::nullopt;
}

VisualControlsMappingDB VisualControlsMappingDB::Load() {
    return ReadContent<VisualControlsMappingDB>("button_pictures.json");
}

void VisualControlsMappingDB::Describe(Fields& fields) {
    fields("controlSchemes", controlSchemes);
}

} // namespace game
