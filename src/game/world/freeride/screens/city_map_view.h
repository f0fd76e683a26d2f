#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/lists/ui_items_pool.h"
#include "game/world/freeride/freeride_context.h"

namespace game {

/// The city from above, with the player's car and the way to the destination.
class CityMapView final : public Selectable,
                          public DragHandler,
                          public WheelHandler,
                          public ClickHandler,
                          public SubmitHandler {
public:
    /// The small one stays on the car and turns with it. The large one keeps north up, can be dragged and zoomed,
    /// and a click on it sets the destination. Once it has the focus, keys and sticks move it until its edge, where
    /// the focus goes on; Q and E or the triggers zoom; Enter or A picks what lies under the cross in the middle.
    static void LayoutSmall(CityMapView& view);
    static void LayoutLarge(CityMapView& view);

    /// The large one opens on the car, as far out as the player last left it.
    void Init(std::shared_ptr<FreerideContext> context);
    void Zoom(float notches);

    /// A double click asks for the way to the second one; a click on a place offers the jump there.
    void OnClickInMinimapRendererArea(Vec3 clickWorldPos);
    /// A place under the cross is offered for the jump, with the focus on it; anywhere else gets the way there.
    void OnSubmit() override;
    void OnMove(Direction direction) override;
    void PickItem(int index);
    void StartNavigation();
    void CancelNavigation();
    /// Puts the car on the place picked, at rest and facing north, and goes back to driving.
    void TeleportVehicleToClickedMinimapItem();

    /// The places that the large map marks.
    struct MinimapItem {
        std::string name;
        Vec3 position;
    };

private:
    static constexpr int doubleClickFrames = 25;

    static void Layout(CityMapView& view);

    /// Says whether a place lay within reach, in metres.
    bool Pick(Vec3 worldPos, float reach);
    /// The middle of what is shown: the one asked for, kept on the picture wherever the picture is larger than the
    /// view, so that no edge shows empty space beyond the city.
    Vec2 Shown() const;
    void ZoomByHeldControls();
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override { Zoom(event.wheel.y); }
    void OnPointerClick(const PointerEvent& event) override;
    void UpdateRoute();
    void ShowOrHideBottomPanel();

    std::shared_ptr<FreerideContext> ctx;
    bool followsCar = false;
    Vec2 centre;    ///< the (x, z) asked to be in the middle of the view
    float zoom = 1; ///< units to the metre
    double routedAt = -infinity;
    int clicksToCreateMarkInMinimap = 0;
    long firstClickFrame = 0;
    Vec3 lastWorldPosClickInMinimap;
    std::vector<MinimapItem> items;
    std::optional<MinimapItem> clickedMinimapItem;

    Ref<Node> sheet; ///< its units are metres
    Ref<Node> arrow;
    Ref<Node> pin;
    std::optional<UIItemsPool<UiImage>> legs;
    std::vector<Ref<Node>> itemIcons;
    Ref<Node> cross;
    Ref<Node> bottomPanel;
    Ref<Node> cancelNavigationButton;
    Ref<Node> teleportButton;
    Ref<UiText> clickedMinimapItemText;
};

} // namespace game
