#pragma once

#include "engine/ui/events/handlers.h"
#include "game/prelude.h"

namespace engine {
class UiText;
}

namespace game {

/// The frame rate at the top of the screen, from where it can be dragged. There is at most one.
class FPSDisplay final : public Component, public DragHandler {
public:
    static void CreateInstance();
    static void DestroyInstance();

    static inline Ref<FPSDisplay> ins;

    Ref<UiText> label;

private:
    void Update() override;
    void OnDrag(const PointerEvent& event) override;
    void Show(float rate);

    float seconds = 0; ///< real ones, since the last measurement
    int frames = 0;
};

namespace ApplySettings {
/// Shows or removes the counter, as the player has set it.
void DisplayFPS();
} // namespace ApplySettings

} // namespace game
