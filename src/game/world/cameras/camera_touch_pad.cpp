/*
 * Gathers drag and wheel movement between frames and hands the sum to the input hub once a frame.
 */
#include "game/world/cameras/camera_touch_pad.h"

#include "engine/ui/canvas.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/on_screen/hide_canvas_animator.h"
#include "game/ui/kit/kit.h"

namespace game {

void CameraTouchPad::OnDrag(const PointerEvent& event) {
    constexpr float inputPerUnit = 0.3f;
    // The axes are swapped: a sideways drag turns about y. At a scale factor of 2, 20 pixels to
    // the right add 3.
    turn += Vec2(-event.delta.y, event.delta.x) / Canvas::ScaleFactor() * inputPerUnit;
}

void CameraTouchPad::Update() {
    // Taking and clearing in one step keeps a drag from being counted twice.
    MainInputManager::ins->SetCameraRotateInput(std::exchange(turn, {}));
    MainInputManager::ins->SetTouchZoom(std::exchange(zoom, 0));
}

void CameraTouchPad::OnDisable() {
    // The hub may already be gone. If not, zeros keep the last turn from lingering.
    if (const Ref<MainInputManager> hub = MainInputManager::ins) {
        hub->SetCameraRotateInput({});
        hub->SetTouchZoom(0);
    }
}

void kit::AddTouchPad(Component& screen) {
    Element(std::string(HideCanvasAnimator::touchAreaName))
        .With<CameraTouchPad>()
        .With<UiImage>([](UiImage& area) {
            // Invisible, yet still catches the pointer.
            area.color = colors::clear;
            area.catchesPointer = true;
        })
        .Fill()
        .AddTo(screen.GetNode())
        .SetSiblingIndex(0);
}

} // namespace game
