#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/ui/lists/ui_items_pool.h"
#include "game/world/freeride/freeride_context.h"

namespace game {

/// The city from above, with the player's car and the way to the destination.
class CityMapView final : public Component, public DragHandler, public WheelHandler, public ClickHandler {
public:
    /// The small one stays on the car and turns with it. The large one keeps north up, can be dragged and zoomed,
    /// and a click on it sets the destination.
    static void LayoutSmall(CityMapView& view);
    static void LayoutLarge(CityMapView& view);

    void Init(std::shared_ptr<FreerideContext> context);
    void Zoom(float notches);

private:
    static void Layout(CityMapView& view);

    void LateUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override { Zoom(event.wheel.y); }
    void OnPointerClick(const PointerEvent& event) override;
    void UpdateRoute();

    std::shared_ptr<FreerideContext> ctx;
    bool followsCar = false;
    Vec2 centre;    ///< the (x, z) in the middle of the view
    float zoom = 1; ///< units to the metre
    double routedAt = -infinity;

    Ref<Node> sheet; ///< its units are metres
    Ref<Node> arrow;
    Ref<Node> pin;
    std::optional<UIItemsPool<UiImage>> legs;
};

} // namespace game
