/*
 * Reads and writes two local settings for an on-screen control: its placement and whether it is
 * shown.
 */
#include "game/input/layout/stored_layout.h"

#include "engine/base/text/enum_name.h"
#include "game/core/storage/local_settings_manager.h"

namespace game::SettingsAssistant {
namespace {

// The enumerator's name completes the key, so LEFT uses UI_BUTTON_POS_LEFT and
// UI_BUTTON_ACTIVE_LEFT. Changing a prefix or renaming an enumerator cuts players off from what
// they have saved.
const std::string positionPrefix = "UI_BUTTON_POS_";
const std::string activePrefix = "UI_BUTTON_ACTIVE_";

} // namespace

std::optional<UIButtonSizeAndPos> GetUIButtonPos(BravikGameUIButtons button) {
    return LocalSettingsManager::Get<std::optional<UIButtonSizeAndPos>>(positionPrefix + EnumName(button));
}

void SetUIButtonPos(BravikGameUIButtons button, const UIButtonSizeAndPos& layout) {
    LocalSettingsManager::Set(positionPrefix + EnumName(button), layout);
}

bool GetActiveUIButton(BravikGameUIButtons button) {
    return LocalSettingsManager::Get(activePrefix + EnumName(button), true);
}

void SetActiveUIButton(BravikGameUIButtons button, bool active) {
    LocalSettingsManager::Set(activePrefix + EnumName(button), active);
}

} // namespace game::SettingsAssistant
