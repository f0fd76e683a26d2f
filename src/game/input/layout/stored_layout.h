#pragma once

#include "engine/base/json/record.h"
#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

/// The on-screen controls that the player can arrange. The names are part of stored keys.
enum class BravikGameUIButtons {
    NONE,
    LEFT,
    RIGHT,
    FORWARD,
    BACK,
    HANDBRAKE,
    PERMAMENT_HANDBRAKE,
    STEERING_WHEEL,
    PHOTO,
    RESET_POSITION,
    CHANGE_VIEW,
    ENABLE_LIGHT,
    SUSPENSION_PANEL,
    PHOTOCAM_MOVE,
    PHOTOCAM_ROTATE,
    PHOTOCAM_EXTRA,
    JOYSTICK_LIFT_FRONT,
    JOYSTICK_LIFT_REAR,
    JOYSTICK_LIFT_REAR_RIGHT,
    JOYSTICK_LIFT_REAR_LEFT,
    GEAR_UP,
    GEAR_DOWN,
    BOOST,
    TACHOMETER,
};

/// In canvas units.
struct UIButtonSizeAndPos {
    Vec2 pos; ///< from the control's anchor, so that it keeps to its corner in a window of another shape
    Vec2 size;

    void Describe(Fields& fields) {
        fields("pos", pos);
        fields("size", size);
    }
};

} // namespace game

/// The stored settings that hold the player's arrangement of the on-screen controls.
namespace game::SettingsAssistant {

std::optional<UIButtonSizeAndPos> GetUIButtonPos(BravikGameUIButtons button);
void SetUIButtonPos(BravikGameUIButtons button, const UIButtonSizeAndPos& layout);

/// Whether it is shown; so it is until the player switches it off.
bool GetActiveUIButton(BravikGameUIButtons button);
void SetActiveUIButton(BravikGameUIButtons button, bool active);

} // namespace game::SettingsAssistant
