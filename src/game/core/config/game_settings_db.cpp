/*
 * Reads the shared limits from game_settings.json; Describe ties each key to its field, so a key
 * renamed here must be renamed there too.
 */
#include "game/core/config/game_settings_db.h"

#include "engine/base/json/content.h"

namespace game {

GameSettingsDB GameSettingsDB::Load() {
    return ReadContent<GameSettingsDB>("game_settings.json");
}

void GameSettingsDB::Describe(Fields& fields) {
    fields("decalsLimitOnOneVehicle", decalsLimitOnOneVehicle);
    fields("accessoriesLimitOnOneVehicle", accessoriesLimitOnOneVehicle);
    fields("pushHoldButtonToActivateInSeconds", pushHoldButtonToActivateInSeconds);
}

} // namespace game
