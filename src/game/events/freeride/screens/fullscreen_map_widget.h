#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/events/freeride/screens/city_map_view.h"

namespace game {

/// The large map of the pause menu. It keeps north up, can be dragged and zoomed, and a double click on it asks for
/// the way there; a click on a place offers the jump there. Once it has the focus, keys and sticks move it until its
/// edge, where the focus goes on; Q and E or the triggers zoom; Enter or A picks what lies under the cross in the
/// middle. It opens on the car, as far out as the player last left it.
class FullscreenMapWidget final : public CityMapView,
                                  public DragHandler,
                                  public WheelHandler,
                                  public ClickHandler,
                                  public SubmitHandler {
public:
    static void Layout(FullscreenMapWidget& view);

    void Init(std::shared_ptr<FreerideContext> context);
    /// Keeps where the map was left, for the next time it opens.
    void Close();
    void Zoom(float notches);

    /// A double click asks for the way to the second one; a click on a place offers the jump there.
    void OnClickInMinimapRendererArea(Vec3 clickWorldPos);
    /// Moves the map so that the point grabbed stays under the pointer.
    void OnDragInMinimapRendererArea(Vec3 onStartThisDragWorldPos, Vec3 onDraggingWorldPos);
    /// While the pointer is over the map, a ring marks the spot under it and the place under it stands out.
    void OnOverInMinimapRendererArea(bool isOverMinimapRendererArea, Vec3 mouseWorldPos);
    /// A place under the cross is offered for the jump, with the focus on it; anywhere else gets the way there.
    void OnSubmit() override;
    void OnMove(Direction direction) override;
    void PickItem(int index);
    void StartNavigation();
    void CancelNavigation();
    /// Puts the car on the place picked, at rest and facing north, and goes back to driving.
    void TeleportVehicleToClickedMinimapItem();

    /// The places that the map marks.
    struct MinimapItem {
        std::string name;
        Vec3 position;
    };

private:
    static constexpr int doubleClickFrames = 25;
    static constexpr float hoveredScale = 1.4f; ///< of a place's mark, while the pointer is over it

    /// The middle of what is shown: the one asked for, kept on the picture wherever the picture is larger than the
    /// view, so that no edge shows empty space beyond the city.
    Vec2 Shown() const override;
    /// Says whether a place lay within reach, in metres.
    bool Pick(Vec3 worldPos, float reach);
    /// The place nearest to `worldPos` within reach, in metres.
    std::optional<int> ItemNear(Vec3 worldPos, float reach) const;
    Vec3 OnSheet(Vec2 screenPosition) const;
    /// The destination that a way was asked for before the map opened keeps its flag.
    void CheckDestinationPoint();
    void InstantiateCursor();
    void ZoomByHeldControls();
    void ShowOrHideBottomPanel();
    void OnRouteEnded() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override { Zoom(event.wheel.y); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    int clicksToCreateMarkInMinimap = 0;
    long firstClickFrame = 0;
    Vec3 lastWorldPosClickInMinimap;
    std::vector<MinimapItem> items;
    std::optional<MinimapItem> clickedMinimapItem;
    std::optional<int> hoveredItem;
    bool isPointerOver = false;

    Ref<Node> cross;
    Ref<Node> cursor;
    Ref<Node> bottomPanel;
    Ref<Node> cancelNavigationButton;
    Ref<Node> teleportButton;
    Ref<UiText> clickedMinimapItemText;
};

} // namespace game
