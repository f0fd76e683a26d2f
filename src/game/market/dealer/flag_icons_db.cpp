/*
 * Pairs countries with their flag textures at load time and finds them again by a linear search;
 * the two lookups differ in how they answer a miss.
 */
#include "game/market/dealer/flag_icons_db.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"

namespace game {

FlagIconsDB FlagIconsDB::Load() {
    FlagIconsDB flags;
    for (const auto& [country, name] : Enumerators<VehicleCountryEnum>()) {
        // The enumerator's name is part of the asset address, so renaming one without its texture
        // drops that flag from the list.
        const std::string address = fmt::format("Flags/{}", name);
        if (country != VehicleCountryEnum::NONE && Assets::Exists<Texture>(address))
            flags.icons.push_back({country, Assets::Load<Texture>(address)});
    }
    return flags;
}

std::shared_ptr<Texture> FlagIconsDB::GetIconByKey(VehicleCountryEnum country) const {
    const auto found = std::ranges::find(icons, country, &FlagIconData::key);
    if (found == icons.end() || !found->icon) {
        LogError("Not found icon with key : {}", EnumName(country));
        return nullptr;
    }
    return found->icon;
}

// The reference points into icons and holds only until that vector is changed.
const FlagIconData& FlagIconsDB::GetIconAndDataByKey(VehicleCountryEnum country) const {
    const auto found = std::ranges::find(icons, country, &FlagIconData::key);
    if (found == icons.end())
        throw Error("There is no flag of {}", EnumName(country));
    return *found;
}

} // namespace game
