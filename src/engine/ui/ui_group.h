#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Fades a part of a screen and switches its input, for everything below it. The three are independent, and none
/// of them stops a component from running.
class UiGroup final : public Component {
public:
    /// The outcome of every group at and above a rectangle.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;

        State Within(const UiRect& rect) const;
    };

    static State StateOf(const UiRect& rect);

    float alpha = 1;
    bool interactable = true;  ///< whether its controls respond
    bool blocksPointer = true; ///< otherwise the pointer passes through to what lies behind

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
