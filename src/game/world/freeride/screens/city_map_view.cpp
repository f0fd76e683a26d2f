/*
 * Draws the city map with the car, the contest sites and the route, either as a small map that
 * follows the car or as a large one to explore. Input only changes centre, zoom and the picked
 * place; LateUpdate then moves, scales and turns the sheet to match. The sheet measures one unit a
 * metre, so world x and z serve as positions on it. The destination lives in the shared
 * FreerideContext and so outlasts the view, and UpdateRoute redraws the way to it. Layout must
 * come before Init, which uses the widgets it makes.
 */
#include "game/world/freeride/screens/city_map_view.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/base/text/text.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/focus.h"
#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/kit/kit.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/road_graph.h"
#include "game/world/freeride/minimap_service.h"
#include "game/world/freeride/screens/gameplay_control_dialog.h"

namespace game {
namespace {

// Drops the height: world x runs to the right on the map and z upwards.
Vec2 OnMap(Vec3 position) {
    return {position.x, position.z};
}

// The stored field of view is the metres that this many units of screen show.
constexpr float fieldOfViewSpan = 315;
constexpr float smallZoomSpeed = 3; // a second, while a key is held
constexpr Vec2 smallZoomRange{0.5f, 2};
// Held for a second, this multiplies the zoom by 1.2 to the power of 4, about 2.07.
constexpr float zoomNotchesPerSecond = 4; // of the large one, while a key or a trigger is held
constexpr float keyStep = 0.2f;           // of the view, for each step of a key or a stick

std::vector<CityMapView::MinimapItem> Places() {
    std::vector<CityMapView::MinimapItem> places;
    for (int i = 0; const Vec3 site : CityLayout::Get().contestSites)
        places.push_back({fmt::format("Contest site {}", ++i), site});
    return places;
}

void LayoutLeg(UiImage& leg) {
    leg.color = theme::color::accent;
}

} // namespace

// Builds what both maps share. The view's items must be filled in beforehand, as they decide which
// icons are made and whether there is a bottom panel. Without items the panel, its text and its
// buttons stay null, which is why later code tests the buttons.
void CityMapView::Layout(CityMapView& view) {
    using namespace kit;
    // Anchors a node to the middle of its parent, so that its anchored position counts from there.
    const auto sized = [](Vec2 size) {
        return [size](Node& node) {
            UiRect::Of(node).SetAnchors(Vec2(0.5f), Vec2(0.5f));
            UiRect::Of(node).SetSizeDelta(size);
        };
    };
    const Vec2 citySize = CityLayout::Get().mapMax - CityLayout::Get().mapMin;
    const Element route = Element("Route").Do([&view](Node& node) { view.legs.emplace(&LayoutLeg, node); });
    Elements places;
    for (int i = 0; const MinimapItem& item : view.items)
        places.push_back(Symbol(Icon::EmojiEvents, size::smallControl)
                             .Ink(color::accent)
                             .With<engine::Button>()
                             .Unfocusable() // keys pick a place with the cross, not by walking hidden icons
                             .Named(item.name)
                             .OnClick(&CityMapView::PickItem, i++)
                             .Do(sized(Vec2(size::smallControl)))
                             .Do([&view, at = OnMap(item.position)](Node& icon) {
                                 UiRect::Of(icon).SetAnchoredPosition(at);
                                 // Kept so that LateUpdate can undo the sheet's zoom on each icon.
                                 view.itemIcons.push_back(icon);
                             }));
    // The overlay lies beside the sheet, not in it, so the panel and the cross neither scale nor
    // turn with the map.
    Elements overlay;
    if (!view.items.empty())
        overlay.push_back(Row({
                                  Label().Accent().Into(view.clickedMinimapItemText),
                                  Button("Teleport", Icon::MyLocation)
                                      .Inactive()
                                      .Into(view.teleportButton)
                                      .OnClick(&CityMapView::TeleportVehicleToClickedMinimapItem),
                                  Button("Cancel route", Icon::Close)
                                      .Inactive()
                                      .Into(view.cancelNavigationButton)
                                      .OnClick(&CityMapView::CancelNavigation),
                              })
                              .Padding(space::normal, space::tight)
                              .Background(color::panel)
                              .Inactive()
                              .At(Anchor::Bottom, {0, space::normal})
                              .Into(view.bottomPanel));
    overlay.push_back(
        Symbol(Icon::Add, size::smallControl).Ink(colors::white).At(Anchor::Center).Inactive().Into(view.cross));
    Build(view,
          Stack({Element("Sheet",
                         {Stack(std::move(places)), route,
                          Symbol(Icon::Flag, size::smallControl)
                              .Ink(color::danger)
                              .Do(sized(Vec2(size::smallControl)))
                              .Into(view.pin),
                          Symbol(Icon::Navigation).Ink(colors::white).Do(sized(Vec2(size::icon))).Into(view.arrow)})
                     .With<UiImage>([](UiImage& image) { image.sprite = Sprite::Load("City/Map"); })
                     .Do(sized(citySize))
                     .Into(view.sheet),
                 Stack(std::move(overlay)).Fill()})
              .With<UiImage>([](UiImage& backdrop) {
                  backdrop.color = color::popUp;
                  backdrop.catchesPointer = true;
              })
              .Clipped());
}

// With no items there are no icons or buttons, and without navigation the focus does not move on
// from here by the arrow keys.
void CityMapView::LayoutSmall(CityMapView& view) {
    Layout(view);
    view.followsCar = true;
    view.navigation.mode = Navigation::Mode::None;
}

void CityMapView::LayoutLarge(CityMapView& view) {
    view.items = Places();
    Layout(view);
    view.focusFrame = theme::FocusFrameFor(0);
    // The buttons stand over the map's bottom edge, so the ways between them are given.
    for (const Ref<Node>& button : {view.teleportButton, view.cancelNavigationButton})
        button->GetComponent<engine::Button>()->navigation[Direction::Up] = Ref<Selectable>(view);
}

void CityMapView::Init(std::shared_ptr<FreerideContext> context) {
    ctx = std::move(context);
    roads = Container::Get<RoadGraph>();
    // The small map needs no stored state: LateUpdate takes its centre from the minimap camera.
    if (followsCar)
        return;
    const MiniMapService::MapCamera& camera = Services::Get<MiniMapService>()->SetFullscreenCameraToMapState();
    zoom = fieldOfViewSpan / camera.fieldOfView;
    // Changes nothing but applies the limits: a stored field of view of 630 gives a zoom of 0.5,
    // which becomes 0.7.
    Zoom(0);
    centre = OnMap(camera.position);
    cross->SetActive(false);
    clickedMinimapItem.reset();
    clicksToCreateMarkInMinimap = 0;
    if (teleportButton) {
        teleportButton->SetActive(false);
        // A destination set earlier is still in the context, so its route can be cancelled at
        // once.
        cancelNavigationButton->SetActive(ctx->destination.has_value());
        ShowOrHideBottomPanel();
    }
}

void CityMapView::OnDisable() {
    Selectable::OnDisable();
    // The reverse of what Init reads: a zoom of 2 is stored as a field of view of 157.5.
    if (!followsCar)
        Services::Get<MiniMapService>()->KeepFullscreenState(Vec3(centre.x, 0, centre.y), fieldOfViewSpan / zoom);
}

void CityMapView::Zoom(float notches) {
    // Each notch multiplies, so one in and one out cancel each other. From 3.6, one notch in would
    // give 4.32 and is held at 4.
    zoom = Clamp(zoom * std::pow(1.2f, notches), 0.7f, 4);
}

void CityMapView::OnDrag(const PointerEvent& event) {
    // Starts from the centre as shown, so a drag past the edge does not build up a distance to be
    // dragged back. At a canvas scale of 2 and a zoom of 0.5, 100 pixels are 50 units and move the
    // map by 100 metres.
    centre = Shown() - event.delta / Canvas::ScaleFactor() / zoom;
}

// The centre held within the city, so that the view does not run over the edge. For a city from
// -500 to 500 and a half view of 100, it stays between -400 and 400. If the view is wider than the
// city, both limits become the city's middle, which also keeps the lower one from passing the
// upper.
Vec2 CityMapView::Shown() const {
    if (followsCar)
        return centre;
    const CityLayout& city = CityLayout::Get();
    const Vec2 halfView = GetRect().Size() / zoom / 2.0f;
    const Vec2 lowest = glm::min(city.mapMin + halfView, (city.mapMin + city.mapMax) / 2.0f);
    const Vec2 highest = glm::max(city.mapMax - halfView, (city.mapMin + city.mapMax) / 2.0f);
    return glm::clamp(centre, lowest, highest);
}

void CityMapView::OnMove(Direction direction) {
    if (followsCar)
        return Selectable::OnMove(direction);
    const Vec2 before = Shown();
    // A view 800 units wide at a zoom of 2 shows 400 metres, so one step sideways is 80.
    centre = before + VectorOf(direction) * GetRect().Size() / zoom * keyStep;
    if (Shown() == before) // at the edge, the focus goes on as from any control
        Selectable::OnMove(direction);
}

void CityMapView::OnSubmit() {
    if (followsCar || !ctx)
        return;
    // Steps of the keys are coarse, so the cross reaches half a step to each side.
    const Vec2 cross = Shown();
    // A view of 800 by 600 at a zoom of 1 has steps of 160 and 120, whose diagonal is 200, so the
    // reach is 100 metres. Pick also records the place, which StartNavigation uses if nothing is
    // hit.
    if (Pick(Vec3(cross.x, 0, cross.y), glm::length(GetRect().Size() / zoom * keyStep) / 2)) {
        // Pick has just made the button active, so the next submit can teleport.
        teleportButton->GetComponent<engine::Button>()->Select();
        return;
    }
    StartNavigation();
}

void CityMapView::ZoomByHeldControls() {
    const InputDevice& keyboard = Input::Get().Keyboard();
    // Both keys together cancel out, and a trigger pressed halfway zooms at half speed.
    float notches = static_cast<float>(keyboard["q"].pressed) - static_cast<float>(keyboard["e"].pressed);
    if (const Ref<InputDevice> pad = Input::Get().Gamepad())
        notches += (*pad)["rightTrigger"].value.x - (*pad)["leftTrigger"].value.x;
    if (notches != 0)
        Zoom(notches * zoomNotchesPerSecond * Time::UnscaledDelta());
}

void CityMapView::OnPointerClick(const PointerEvent& event) {
    // The end of a drag must not pick a place or count towards a double click.
    if (followsCar || event.dragging || !ctx)
        return;
    // The sheet's local space already accounts for its shift and zoom, so this gives metres in the
    // city.
    const Vec2 place = UiRect::Of(*sheet).ScreenToLocal(event.position);
    OnClickInMinimapRendererArea(Vec3(place.x, 0, place.y));
}

void CityMapView::OnClickInMinimapRendererArea(Vec3 clickWorldPos) {
    if (clicksToCreateMarkInMinimap++ == 0)
        firstClickFrame = Time::FrameCount();
    // Icons keep their size on screen, so their reach in metres shrinks with the zoom: an icon of
    // 40 units at a zoom of 2 reaches 10 metres.
    Pick(clickWorldPos, theme::size::smallControl / 2 / zoom); // the size of an icon
}

bool CityMapView::Pick(Vec3 clickWorldPos, float reach) {
    // Recorded on a miss too, since a route may lead to any point.
    lastWorldPosClickInMinimap = clickWorldPos;
    const auto distance = [&](const MinimapItem& item) {
        return glm::distance(OnMap(item.position), OnMap(clickWorldPos));
    };
    const auto hit = std::ranges::min_element(items, {}, distance);
    // The earlier pick is dropped first, so a click on an empty spot hides the teleport button.
    clickedMinimapItem.reset();
    // With no items the search returns the end, which must be ruled out before it is read.
    if (hit != items.end() && distance(*hit) < reach) {
        clickedMinimapItem = *hit;
        LogInfo("You clicked on Minimap Item \"{}\".", hit->name);
        clickedMinimapItemText->SetText(ToUpper(ReplaceAll(hit->name, "(Clone)", "")));
    }
    if (teleportButton) {
        teleportButton->SetActive(clickedMinimapItem.has_value());
        ShowOrHideBottomPanel();
    }
    return clickedMinimapItem.has_value();
}

void CityMapView::PickItem(int index) {
    // Takes the same path as a click on the map, so two quick clicks on an icon start a route to
    // it. The distance is zero, so the pick hits.
    OnClickInMinimapRendererArea(items.at(index).position);
}

void CityMapView::StartNavigation() {
    ctx->destination = lastWorldPosClickInMinimap;
    UpdateRoute();
    if (cancelNavigationButton) {
        // Asked only after UpdateRoute, which clears the destination if there is no way to it or
        // the car is already there.
        cancelNavigationButton->SetActive(ctx->destination.has_value());
        ShowOrHideBottomPanel();
    }
}

void CityMapView::CancelNavigation() {
    ctx->destination.reset();
    // Without a destination this hides the pin and removes the legs at once instead of at the next
    // timed update.
    UpdateRoute();
    if (cancelNavigationButton) {
        cancelNavigationButton->SetActive(false);
        ShowOrHideBottomPanel();
    }
}

void CityMapView::TeleportVehicleToClickedMinimapItem() {
    if (!clickedMinimapItem)
        return;
    LogInfo("Teleport Vehicle To Clicked Minimap Item");
    ctx->currentVehicle->TeleportAt(clickedMinimapItem->position);
    kit::OwnerOf<FreeridePauseDialog>(GetNode()).Resume();
}

// To be called after either button changes, since both the panel and the way down from the map
// depend on them. Teleport comes first when both are active.
void CityMapView::ShowOrHideBottomPanel() {
    bottomPanel->SetActive(teleportButton->IsActive() || cancelNavigationButton->IsActive());
    // The buttons stand over the map's bottom edge, where the keys would not find them.
    const Ref<Node> below = teleportButton->IsActive() ? teleportButton : cancelNavigationButton;
    navigation[Direction::Down] = below->IsActive() ? below->GetComponent<engine::Button>() : nullptr;
}

// The second click of a pair within a few frames asks for the way; a lone one only picks.
void CityMapView::Update() {
    if (followsCar) {
        const InputDevice& keyboard = Input::Get().Keyboard();
        // Crossing the whole range from 0.5 to 2 takes half a second.
        const float change = smallZoomSpeed * Time::Delta();
        if (keyboard["q"].pressed)
            zoom = std::min(zoom + change, smallZoomRange.y);
        if (keyboard["e"].pressed)
            zoom = std::max(zoom - change, smallZoomRange.x);
        return;
    }
    ZoomByHeldControls();
    // Tested before the time limit, so a second click still counts in the frame in which the first
    // would lapse. The route leads to the second click, whose place Pick recorded last.
    if (clicksToCreateMarkInMinimap >= 2) {
        clicksToCreateMarkInMinimap = 0;
        StartNavigation();
    } else if (clicksToCreateMarkInMinimap > 0 && Time::FrameCount() - firstClickFrame >= doubleClickFrames) {
        clicksToCreateMarkInMinimap = 0;
    }
}

void CityMapView::LateUpdate() {
    if (!ctx || !ctx->currentVehicle)
        return;
    const Node& car = ctx->currentVehicle->GetNode();
    if (followsCar)
        centre = OnMap(Services::Get<MiniMapService>()->GetMinimapCamera().position);
    else
        cross->SetActive(IsSelected() && Focus::Get().visible);
    // Turns the small map so that the camera's direction points up: facing along x, a yaw of 90,
    // the quarter turn brings the map's right side to the top. The large map keeps z upwards.
    const Quat turn = AngleAxis(followsCar ? ctx->freerideCamera->GetNode().EulerAngles().y : 0, axis::forward);
    sheet->SetLocalScale(Vec3(zoom));
    sheet->SetLocalRotation(turn);
    // The shift is in the parent's units, so it takes in zoom and turn. With the centre at (100,
    // 0), a zoom of 2 and no turn, the sheet moves by -200 and that point lands in the middle.
    UiRect::Of(*sheet).SetAnchoredPosition(turn * Vec3(-Shown() * zoom, 0));

    UiRect::Of(*arrow).SetAnchoredPosition(OnMap(car.Position()));
    // Yaw runs clockwise seen from above and the map's angle the other way, hence the minus. The
    // sheet's turn is added to it.
    arrow->SetLocalEulerAngles({0, 0, -car.EulerAngles().y});
    arrow->SetLocalScale(Vec3(1 / zoom));
    // Undoes the sheet's turn so that the flag stands upright.
    pin->SetLocalRotation(glm::conjugate(turn));
    pin->SetLocalScale(Vec3(1 / zoom));
    for (const Ref<Node>& icon : itemIcons)
        icon->SetLocalScale(Vec3(1 / zoom));
    // The car moves on, so the route is found again four times a second rather than in each frame.
    if (Time::UnscaledNow() - routedAt > 0.25)
        UpdateRoute();
}

void CityMapView::UpdateRoute() {
    constexpr float width = 7;       // metres
    constexpr float nearEnough = 15; // metres
    // Noted before the graph is looked up, so a missing graph is also retried only after the
    // pause.
    routedAt = Time::UnscaledNow();
    const std::shared_ptr<RoadGraph> graph = roads.lock();
    if (!graph)
        return;
    const Vec3 car = ctx->currentVehicle->GetNode().Position();
    const auto route = ctx->destination ? graph->Route(car, *ctx->destination) : std::vector<Vec3>();
    // Ends the navigation when there is no way or the car is within 15 metres of the route's end.
    // The empty test comes first because back() needs a point.
    if (route.empty() || glm::distance(car, route.back()) < nearEnough) {
        ctx->destination.reset();
        if (cancelNavigationButton && cancelNavigationButton->IsActive()) {
            cancelNavigationButton->SetActive(false);
            ShowOrHideBottomPanel();
        }
    }

    pin->SetActive(ctx->destination.has_value());
    if (ctx->destination)
        UiRect::Of(*pin).SetAnchoredPosition(OnMap(route.back()));
    // Four points make three legs, and no destination makes none.
    legs->InitItems(ctx->destination ? std::ssize(route) - 1 : 0, [&](int i, UiImage& leg) {
        const Vec2 along = OnMap(route[i + 1] - route[i]);
        // Half a width is added at each end so that legs overlap at the bends: 100 metres are
        // drawn 107 long.
        leg.GetRect().SetSizeDelta({glm::length(along) + width, width});
        leg.GetRect().SetAnchoredPosition(OnMap(route[i]) + along / 2.0f);
        // Legs lie along x until turned; one that runs 10 right and 10 up gets 45 degrees.
        leg.GetNode().SetLocalEulerAngles({0, 0, Degrees(std::atan2(along.y, along.x))});
    });
}

} // namespace game
