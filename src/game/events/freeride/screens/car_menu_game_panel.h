#pragma once

#include "engine/math/math.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class UiGroup;
} // namespace engine

namespace game {

class GameplayControlDialog;
class MainInputManager;
class UIInputButtonTouchHandler;
class UIInputIndicatorButtonColored;

/// The car's switches that are not needed at every moment (ESP, lights, emergency lights, neon), on a strip that
/// slides out of the driving screen's corner and back. A new one starts closed.
class CarMenuGamePanel final : public Component {
public:
    void OpenCloseGamePanel();
    void EspEnabled(bool on) const;
    void EnableLights() const;
    void EmergencyLight() const;
    void PauseMenu() const;
    void SetNeonInteractible(bool interactable) const;
    bool IsOpen() const { return isInside; }

    float animationSeconds = 0.35f;
    Vec3 hiddenPos{390, 0, 0}; ///< where the strip waits, out of sight; it is open at the origin
    Ref<Node> content;
    Ref<UiGroup> contentCanvasGroup;
    Ref<GameplayControlDialog> gameplayControlDialog;
    Ref<UIInputIndicatorButtonColored> espIndicatorButton;
    Ref<UIInputButtonTouchHandler> neonLightsEnable;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetInteractable(bool interactable) const;

    Ref<MainInputManager> inputManager;
    bool isInside = false;
};

} // namespace game
