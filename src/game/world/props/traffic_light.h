#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

enum class TrafficLigthColor { GREEN, ORANGE, RED };

class TrafficLightVisuals final : public Component {
public:
    void SetGreen() const { Show(true, false, false); }
    void SetOrange() const { Show(false, true, false); }
    void SetRedOrange() const { Show(false, true, true); }
    void SetRed() const { Show(false, false, true); }

    // The lit lamps.
    Ref<Node> green;
    Ref<Node> orange;
    Ref<Node> red;

private:
    void Show(bool isGreen, bool isOrange, bool isRed) const;
};

/// Goes from green to red and back by itself, with a second of orange between.
class TrafficLight final : public Component {
public:
    void ChangeColor();
    /// Red or green, as `stop` says.
    void ShowColor() const;

    float nextChange = 0; ///< seconds left
    float changeColorTime = 0;
    bool stop = false;
    TrafficLigthColor currentColor = TrafficLigthColor::GREEN; ///< as it was placed; the cycle leaves it alone
    Ref<TrafficLightVisuals> visuals;

private:
    void Update() override;
};

} // namespace game
