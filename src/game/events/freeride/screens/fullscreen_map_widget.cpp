/*
 * Runs the large city map of free ride and turns clicks, drags, keys and a gamepad into picking a
 * place, jumping to it or asking for a route. The input handlers change centre and zoom, Shown()
 * limits centre to the city, and LateUpdate() places the sheet from them. Clicks and the submit
 * key go through Pick(), which remembers the spot and the place hit; Update() later decides
 * whether two clicks form a pair that starts a route. Layout() has to build the nodes before
 * Init() uses them, and Close() hands the view to MiniMapService, where Init() gets it back.
 */
#include "game/events/freeride/screens/fullscreen_map_widget.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/base/text/text.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/focus.h"
#include "game/core/storage/settings_assistant.h"
#include "game/events/freeride/minimap_service.h"
#include "game/events/freeride/screens/gameplay_control_dialog.h"
#include "game/ui/kit/kit.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/city/city_layout.h"

namespace game {
namespace {

// The map is flat: world x and z become its two axes and height is dropped. Vec3(p.x, 0, p.y) is
// the way back.
Vec2 OnMap(Vec3 position) {
    return {position.x, position.z};
}

// The stored field of view is the metres that this many units of screen show.
constexpr float fieldOfViewSpan = 315;
constexpr float zoomNotchesPerSecond = 4; // while a key or a trigger is held
constexpr float keyStep = 0.2f;           // of the view, for each step of a key or a stick

// Names count from 1 while indices count from 0, so "Contest site 1" is items[0].
std::vector<FullscreenMapWidget::MinimapItem> Places() {
    std::vector<FullscreenMapWidget::MinimapItem> places;
    for (int i = 0; const Vec3 site : CityLayout::Get().contestSites)
        places.push_back({fmt::format("Contest site {}", ++i), site});
    return places;
}

} // namespace

void FullscreenMapWidget::Layout(FullscreenMapWidget& view) {
    using namespace kit;
    // The index given to PickItem, the order of itemIcons and the result of ItemNear() all refer
    // to this list, so it must not be reordered or changed without building the icons again.
    view.items = Places();
    Elements places;
    for (int i = 0; const MinimapItem& item : view.items)
        places.push_back(MapIcon("ContestSite", size::smallControl)
                             .With<engine::Button>()
                             .Unfocusable() // keys pick a place with the cross, not by walking hidden icons
                             .Named(item.name)
                             .OnClick(&FullscreenMapWidget::PickItem, i++)
                             .Do([&view, at = OnMap(item.position)](Node& icon) {
                                 UiRect::Of(icon).SetAnchoredPosition(at);
                                 view.itemIcons.push_back(icon);
                             }));
    Elements overlay;
    // With no places, the panel, its text and both buttons are not built and their refs stay null.
    // That is why the other methods test a button before they touch the panel.
    if (!view.items.empty())
        overlay.push_back(Row({
                                  Label().Accent().Into(view.clickedMinimapItemText),
                                  Button("Teleport", Icon::MyLocation)
                                      .Inactive()
                                      .Into(view.teleportButton)
                                      .OnClick(&FullscreenMapWidget::TeleportVehicleToClickedMinimapItem),
                                  Button("Cancel route", Icon::Close)
                                      .Inactive()
                                      .Into(view.cancelNavigationButton)
                                      .OnClick(&FullscreenMapWidget::CancelNavigation),
                              })
                              .Padding(space::normal, space::tight)
                              .Background(color::panel)
                              .Inactive()
                              .At(Anchor::Bottom, {0, space::normal})
                              .Into(view.bottomPanel));
    overlay.push_back(
        Symbol(Icon::Add, size::smallControl).Ink(colors::white).At(Anchor::Center).Inactive().Into(view.cross));
    // The loop below reads the button refs, so it has to come after this call.
    CityMapView::Layout(view, std::move(places), std::move(overlay));
    view.focusFrame = theme::FocusFrameFor(0);
    // The buttons stand over the map's bottom edge, so the ways between them are given.
    for (const Ref<Node>& button : {view.teleportButton, view.cancelNavigationButton})
        if (button)
            button->GetComponent<engine::Button>()->navigation[Direction::Up] = Ref<Selectable>(view);
}

void FullscreenMapWidget::Init(std::shared_ptr<FreerideContext> context) {
    CityMapView::Init(std::move(context));
    // The stored state is a field of view in metres, while the widget works with zoom, the screen
    // units for one metre: 315 m gives zoom 1, and 157.5 m gives zoom 2.
    const MiniMapService::MapCamera& camera = Services::Get<MiniMapService>()->SetFullscreenCameraToMapState();
    zoom = fieldOfViewSpan / camera.fieldOfView;
    // Zero notches multiply by 1, so this only brings the restored zoom into the allowed range.
    Zoom(0);
    centre = OnMap(camera.position);
    cross->SetActive(false);
    clickedMinimapItem.reset();
    // A click left over from the last opening must not pair with the first click of this one.
    clicksToCreateMarkInMinimap = 0;
    if (cursor)
        cursor->SetActive(isPointerOver);
    if (teleportButton) {
        teleportButton->SetActive(false);
        // A route asked for earlier can still be cancelled, so the panel may show before anything
        // is picked.
        cancelNavigationButton->SetActive(ctx->destination.has_value());
        CheckDestinationPoint();
        ShowOrHideBottomPanel();
    }
}

void FullscreenMapWidget::Close() {
    Services::Get<MiniMapService>()->KeepFullscreenState(Vec3(centre.x, 0, centre.y), fieldOfViewSpan / zoom);
    if (cursor)
        cursor->SetActive(false);
}

void FullscreenMapWidget::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void FullscreenMapWidget::CheckDestinationPoint() {
    if (ctx->destination && !pin)
        InstantiateMarker();
}

void FullscreenMapWidget::InstantiateCursor() {
    if (cursor)
        return;
    cursor = sheet->AddChild("Cursor");
    MapIcon("Cursor", theme::size::icon * 0.75f).Inactive().BuildOn(*cursor);
}

// Each notch multiplies the scale by 1.2, so equal notches in and out cancel unless a limit is
// met. The limits of 0.7 and 4 correspond to a field of view of 450 m and 78.75 m.
void FullscreenMapWidget::Zoom(float notches) {
    zoom = Clamp(zoom * std::pow(1.2f, notches), 0.7f, 4);
}

// The sheet's own units are metres, with the icons anchored at their world x and z, so a local
// point on it is already a world position at height 0.
Vec3 FullscreenMapWidget::OnSheet(Vec2 screenPosition) const {
    const Vec2 place = UiRect::Of(*sheet).ScreenToLocal(screenPosition);
    return {place.x, 0, place.y};
}

void FullscreenMapWidget::OnDrag(const PointerEvent& event) {
    OnDragInMinimapRendererArea(OnSheet(event.position - event.delta), OnSheet(event.position));
}

void FullscreenMapWidget::OnDragInMinimapRendererArea(Vec3 onStartThisDragWorldPos, Vec3 onDraggingWorldPos) {
    // Starts from Shown() and not from centre, so a drag beyond the edge builds up no hidden
    // offset that would have to be dragged back first. At zoom 2, a pull of 30 units to the right
    // moves the centre 15 m towards lower x.
    centre = Shown() - OnMap(onDraggingWorldPos - onStartThisDragWorldPos);
}

void FullscreenMapWidget::OnPointerEnter(const PointerEvent& event) {
    Selectable::OnPointerEnter(event);
    isPointerOver = true;
}

void FullscreenMapWidget::OnPointerExit(const PointerEvent& event) {
    Selectable::OnPointerExit(event);
    isPointerOver = false;
    // Clears hoveredItem as well as hiding the ring; otherwise LateUpdate() would keep the last
    // place enlarged.
    OnOverInMinimapRendererArea(false, {});
}

void FullscreenMapWidget::OnOverInMinimapRendererArea(bool isOverMinimapRendererArea, Vec3 mouseWorldPos) {
    // The ring is built on first use and stays hidden for that call. LateUpdate() calls again each
    // frame while the pointer is over the map, so it appears a frame later.
    if (!cursor) {
        InstantiateCursor();
        return;
    }
    hoveredItem =
        isOverMinimapRendererArea ? ItemNear(mouseWorldPos, theme::size::smallControl / 2 / zoom) : std::nullopt;
    // Over a place, the place's own mark grows instead.
    cursor->SetActive(isOverMinimapRendererArea && !hoveredItem);
    UiRect::Of(*cursor).SetAnchoredPosition(OnMap(mouseWorldPos));
}

// Works on each axis by itself. With a map from 0 to 1000 and a view of 400 m, the centre may lie
// from 200 to 800. With a view of 1200 m, both limits fall back to the middle, 500, which also
// keeps the lower limit from passing the upper one in the clamp.
Vec2 FullscreenMapWidget::Shown() const {
    const CityLayout& city = CityLayout::Get();
    const Vec2 halfView = GetRect().Size() / zoom / 2.0f;
    const Vec2 lowest = glm::min(city.mapMin + halfView, (city.mapMin + city.mapMax) / 2.0f);
    const Vec2 highest = glm::max(city.mapMax - halfView, (city.mapMin + city.mapMax) / 2.0f);
    return glm::clamp(centre, lowest, highest);
}

void FullscreenMapWidget::OnMove(Direction direction) {
    const Vec2 before = Shown();
    // A view 400 m wide moves by 80 m. A step that would pass the edge is cut short but still
    // counts as a move, so the focus leaves only at the next press.
    centre = before + VectorOf(direction) * GetRect().Size() / zoom * keyStep;
    if (Shown() == before) // at the edge, the focus goes on as from any control
        Selectable::OnMove(direction);
}

void FullscreenMapWidget::OnSubmit() {
    if (!ctx)
        return;
    // Steps of the keys are coarse, so the cross reaches half a step to each side.
    const Vec2 cross = Shown();
    // For a view of 400 by 300 m a step is 80 by 60 m, its diagonal 100 m, and the reach 50 m. On
    // a miss, Pick() has still stored the cross's position, which StartNavigation() below takes as
    // the destination.
    if (Pick(Vec3(cross.x, 0, cross.y), glm::length(GetRect().Size() / zoom * keyStep) / 2)) {
        teleportButton->GetComponent<engine::Button>()->Select();
        return;
    }
    StartNavigation();
}

void FullscreenMapWidget::ZoomByHeldControls() {
    const InputDevice& keyboard = Input::Get().Keyboard();
    float notches = static_cast<float>(keyboard["q"].pressed) - static_cast<float>(keyboard["e"].pressed);
    if (const Ref<InputDevice> pad = Input::Get().Gamepad())
        notches += (*pad)["rightTrigger"].value.x - (*pad)["leftTrigger"].value.x;
    // Uses unscaled time, so zooming keeps its pace when the game's time is slowed. At 4 notches a
    // second the scale roughly doubles each second, as 1.2 to the fourth is about 2.07.
    if (notches != 0)
        Zoom(notches * zoomNotchesPerSecond * Time::UnscaledDelta());
}

void FullscreenMapWidget::OnPointerClick(const PointerEvent& event) {
    // Letting go after a drag is no click, and without a context there is nothing to route.
    if (event.dragging || !ctx)
        return;
    OnClickInMinimapRendererArea(OnSheet(event.position));
}

void FullscreenMapWidget::OnClickInMinimapRendererArea(Vec3 clickWorldPos) {
    // Only the first click of a pair sets the frame that Update() measures from. Each click is
    // also picked at once, so the second one decides the destination.
    if (clicksToCreateMarkInMinimap++ == 0)
        firstClickFrame = Time::FrameCount();
    Pick(clickWorldPos, theme::size::smallControl / 2 / zoom); // the size of an icon
}

// Compares distances on the flat map, so height plays no part. An empty list gives no result, a
// place exactly at the reach is a miss, and of two equally near the earlier one wins.
std::optional<int> FullscreenMapWidget::ItemNear(Vec3 worldPos, float reach) const {
    const auto distance = [&](const MinimapItem& item) { return glm::distance(OnMap(item.position), OnMap(worldPos)); };
    const auto hit = std::ranges::min_element(items, {}, distance);
    if (hit == items.end() || distance(*hit) >= reach)
        return std::nullopt;
    return static_cast<int>(hit - items.begin());
}

bool FullscreenMapWidget::Pick(Vec3 clickWorldPos, float reach) {
    // Stored on a miss too, since a route may lead to any spot on the map.
    lastWorldPosClickInMinimap = clickWorldPos;
    clickedMinimapItem.reset();
    if (const std::optional<int> hit = ItemNear(clickWorldPos, reach)) {
        clickedMinimapItem = items[*hit];
        LogInfo("You clicked on Minimap Item \"{}\".", clickedMinimapItem->name);
        clickedMinimapItemText->SetText(ToUpper(ReplaceAll(clickedMinimapItem->name, "(Clone)", "")));
    }
    if (teleportButton) {
        teleportButton->SetActive(clickedMinimapItem.has_value());
        ShowOrHideBottomPanel();
    }
    return clickedMinimapItem.has_value();
}

void FullscreenMapWidget::PickItem(int index) {
    // Takes the same path as a click on the map, so two quick clicks on an icon also start a
    // route, to the place's exact position.
    OnClickInMinimapRendererArea(items.at(index).position);
}

// Needs a preceding Pick(), whose stored position becomes the destination.
void FullscreenMapWidget::StartNavigation() {
    InstantiateMarker();
    ctx->destination = lastWorldPosClickInMinimap;
    UpdateRoute();
    if (cancelNavigationButton) {
        cancelNavigationButton->SetActive(ctx->destination.has_value());
        ShowOrHideBottomPanel();
    }
}

void FullscreenMapWidget::CancelNavigation() {
    ctx->destination.reset();
    UpdateRoute();
    if (cancelNavigationButton) {
        // Teleport keeps its own state, so the panel stays up while a place is picked.
        cancelNavigationButton->SetActive(false);
        ShowOrHideBottomPanel();
    }
}

void FullscreenMapWidget::OnRouteEnded() {
    if (cancelNavigationButton && cancelNavigationButton->IsActive()) {
        cancelNavigationButton->SetActive(false);
        ShowOrHideBottomPanel();
    }
}

void FullscreenMapWidget::TeleportVehicleToClickedMinimapItem() {
    if (!clickedMinimapItem)
        return;
    LogInfo("Teleport Vehicle To Clicked Minimap Item");
    ctx->currentVehicle->TeleportAt(clickedMinimapItem->position);
    // Comes last because Resume() closes the dialog that holds this map.
    kit::OwnerOf<FreeridePauseDialog>(GetNode()).Resume();
}

// Call after each change to either button, and only when both were built. Down leads to Teleport
// if it is showing, else to Cancel route, and to nothing when both are hidden.
void FullscreenMapWidget::ShowOrHideBottomPanel() {
    bottomPanel->SetActive(teleportButton->IsActive() || cancelNavigationButton->IsActive());
    // The buttons stand over the map's bottom edge, where the keys would not find them.
    const Ref<Node> below = teleportButton->IsActive() ? teleportButton : cancelNavigationButton;
    navigation[Direction::Down] = below->IsActive() ? below->GetComponent<engine::Button>() : nullptr;
}

// The second click of a pair within a few frames asks for the way; a lone one only picks.
void FullscreenMapWidget::Update() {
    ZoomByHeldControls();
    // Tested before the timeout, so a second click that arrives on the last frame still counts.
    // After a first click at frame 100, a lone click is forgotten at frame 125.
    if (clicksToCreateMarkInMinimap >= 2) {
        clicksToCreateMarkInMinimap = 0;
        StartNavigation();
    } else if (clicksToCreateMarkInMinimap > 0 && Time::FrameCount() - firstClickFrame >= doubleClickFrames) {
        clicksToCreateMarkInMinimap = 0;
    }
}

void FullscreenMapWidget::LateUpdate() {
    if (!ctx || !ctx->currentVehicle)
        return;
    cross->SetActive(IsSelected() && Focus::Get().visible);
    // Repeated each frame because the map can move or zoom under a pointer that stays still.
    if (isPointerOver)
        OnOverInMinimapRendererArea(true, OnSheet(Input::Get().MousePosition()));
    PlaceSheet(AngleAxis(0, axis::forward));
    // Dividing by zoom undoes the scale of the sheet, so the ring keeps its size on screen. A
    // hovered mark at zoom 2 likewise gets 1.4 / 2 = 0.7.
    if (cursor)
        cursor->SetLocalScale(Vec3(1 / zoom));
    if (hoveredItem)
        itemIcons[*hoveredItem]->SetLocalScale(Vec3(hoveredScale / zoom));
}

} // namespace game
