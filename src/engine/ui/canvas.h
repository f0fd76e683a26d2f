#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// The root of a screen. It covers the window, scaled so that at least `referenceSize` units fit either way.
/// Below another canvas it instead lifts its subtree out of that one's order and clipping, as an open list needs.
class Canvas final : public Component {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    /// A new root node with a canvas.
    static Canvas& Create(std::string name, int order = 0);
    /// Pixels per canvas unit.
    static float ScaleFactor();

    /// Higher is on top. Overlay cameras of a lower order are drawn under it.
    int order = 0;

private:
    friend class UiRect;

    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();
};

} // namespace engine
