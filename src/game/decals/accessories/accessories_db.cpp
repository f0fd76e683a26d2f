/*
 * Builds the accessory catalogue from the models themselves, taking id and tags from the extras in
 * each model's data, and looks entries up by id.
 */
#include "game/decals/accessories/accessories_db.h"

#include "engine/assets/assets.h"
#include "engine/base/json/record.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "game/core/registry/db.h"

namespace game {

const AccessorySettings* AccessoriesDB::GetAccessoryAsset(int id) const {
    const auto found = std::ranges::find(accessories, id, &AccessorySettings::id);
    // Points into the vector, so it holds only while `accessories` is neither changed nor
    // destroyed.
    return found == accessories.end() ? nullptr : &*found;
}

AccessoriesDB AccessoriesDB::Load() {
    AccessoriesDB db;
    for (const std::string& address : Assets::List<Model>("Accessories/ac_")) {
        // A model that does not load is left out, and the rest still make a catalogue.
        if (const auto model = Assets::Load<Model>(address)) {
            const Json& extras = model->Data().root.extras;
            db.accessories.push_back(
                {FromJson<int>(extras.At("id")), FromJson<std::vector<std::string>>(extras.At("tags")), model});
        }
    }
    std::ranges::sort(db.accessories, {}, &AccessorySettings::id);
    return db;
}

void ShowAccessory(UiModelPicture& picture, int id) {
    const AccessorySettings* accessory = DB::Get<AccessoriesDB>().GetAccessoryAsset(id);
    // The name is built from the id, as "Accessories/ac_7" for 7, while the lookup goes by the id
    // in the extras, so the two must agree.
    picture.Show(fmt::format("Accessories/ac_{}", id), ModelPictures::Placing(accessory ? accessory->model : nullptr));
}

} // namespace game
