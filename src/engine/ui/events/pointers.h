#pragma once

#include "engine/input/actions/input_action.h"
#include "engine/ui/events/handlers.h"

#include <map>

namespace engine {

/// Follows each finger and mouse button over the screens, and tells the handlers under it. Part of `Ui`.
class Pointers : public Object, public Singleton<Pointers> {
public:
    /// Whether the mouse, or that finger, is on something that catches the pointer.
    bool IsOverInterface(int pointerId = pointer_id::leftMouse) const;

private:
    friend class Ui;

    struct Pointer {
        PointerEvent event;
        std::vector<Ref<Node>> hovered;
        Ref<Node> pressed;
        Ref<Node> clickable;
        Ref<Node> draggable;
    };

    void Handle(const PointerInput& input);
    void Update();
    void Move(Pointer& pointer, Vec2 position);
    void Hover(Pointer& pointer, Ref<Node> hit);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);

    std::map<int, Pointer> pointers;
    Ref<InputAction> click;
};

} // namespace engine
