#pragma once

#include "engine/async/main_loop.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/events/pointers.h"
#include "engine/ui/ui_group.h"

namespace engine {

/// Lays out and draws every canvas, and brings the player's input to them. It needs `Input`; without a `Renderer`
/// it works on a screen of the reference size that nobody sees.
class Ui : public Singleton<Ui> {
public:
    Ui();
    ~Ui();

    /// In pixels.
    static Vec2 ScreenSize();

    /// The rectangles that catch the pointer at that pixel, topmost first.
    std::vector<Ref<UiRect>> RaycastAll(Vec2 pixel);
    /// The first of them.
    Ref<UiRect> Raycast(Vec2 pixel);
    /// Visits every active rectangle from back to front, with the state of its groups.
    void Visit(const std::function<void(UiRect&, const UiGroup::State&)>& visit);
    /// Brings every screen up to date. Each frame ends with this.
    void LayOut();

    /// Takes "Navigate", "Submit" and "Cancel" from this map in place of the built-in keys and buttons, and heeds
    /// the pointer only while the map's "Click" is enabled.
    void UseActions(const InputActionMap& map);

private:
    friend class Canvas;

    struct Drawing;

    const std::vector<Ref<Canvas>>& SortedCanvases();
    void Draw();

    std::vector<Ref<Canvas>> canvases;
    std::unique_ptr<Drawing> drawing; ///< made when first needed
    InputActionAsset builtInActions;
    std::shared_ptr<Focus> focus = std::make_shared<Focus>();
    std::shared_ptr<Pointers> pointers = std::make_shared<Pointers>();
    PhaseHook layout;
};

} // namespace engine
