#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Buttons that move, turn and size the chosen picture a step at a time: for keys and gamepads, which have no
/// fingers to drag, pinch and twist with.
class UINudgeWidget final : public Component {
public:
    static void Layout(UINudgeWidget& widget);

    static constexpr float turnStep = 5; ///< degrees
    static constexpr float growStep = 1.1f;

    void MoveLeft() const { Nudge({-1, 0}, 0, 1); }
    void MoveRight() const { Nudge({1, 0}, 0, 1); }
    void MoveUp() const { Nudge({0, 1}, 0, 1); }
    void MoveDown() const { Nudge({0, -1}, 0, 1); }
    void TurnLeft() const { Nudge({}, turnStep, 1); }
    void TurnRight() const { Nudge({}, -turnStep, 1); }
    void Grow() const { Nudge({}, 0, growStep); }
    void Shrink() const { Nudge({}, 0, 1 / growStep); }

    /// Steps across the view, degrees anticlockwise, and a factor of the size.
    std::function<void(Vec2, float, float)> onNudge;

private:
    void Nudge(Vec2 move, float turn, float grow) const {
        if (onNudge)
            onNudge(move, turn, grow);
    }
};

} // namespace game
