/*
 * Reads the plate designs from the content file in file order, and finds one by name for the tuner
 * and the screens.
 */
#include "game/tuning/plates/license_plates_db.h"

#include "engine/assets/assets.h"
#include "engine/base/json/content.h"
#include "engine/math/math_json.h"
#include "engine/render/texture.h"

namespace game {

const LicensePlateMaterialData* LicensePlatesDB::GetItemByName(std::string_view id) const {
    // The first of two equal names wins. The pointer leads into platesList, so changing the list
    // can invalidate it.
    const auto found = std::ranges::find(platesList, id, &LicensePlateMaterialData::name);
    return found == platesList.end() ? nullptr : &*found;
}

LicensePlatesDB LicensePlatesDB::Load() {
    LicensePlatesDB db;
    for (const Json& design : ReadContent<std::vector<Json>>("car_parts/plates.json")) {
        const auto name = FromJson<std::string>(design.At("name"));
        // The name is both the lookup key and the texture's file name under Plates, so renaming a
        // design means renaming its texture.
        const Material material{
            .name = name, .texture = Assets::Require<Texture>("Plates/" + name), .smoothness = 0.6f};
        db.platesList.push_back({name, material.Copy(), FromJson<Color>(design.At("textColor"))});
    }
    return db;
}

} // namespace game
