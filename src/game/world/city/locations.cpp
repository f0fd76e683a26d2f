/*
 * Reads the list of places from JSON content, and finds the preview picture of a place by its ID.
 */
#include "game/world/city/locations.h"

#include "engine/assets/assets.h"
#include "engine/base/json/content.h"
#include "engine/render/texture.h"

namespace game {

std::shared_ptr<Texture> LocationData::GetImagePreview() const {
    return Assets::Load<Texture>(fmt::format("LocationImages/{}", locationID));
}

LocationsLib LocationsLib::Load() {
    return {ReadContent<std::vector<LocationData>>("locations.json")};
}

} // namespace game
