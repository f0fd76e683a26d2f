/*
 * Draws the city on a sheet whose units are metres, with world x and z as its axes, and moves,
 * turns and scales that sheet behind a fixed view. `Layout` builds the parts and `Init` gives the
 * context, both of which `PlaceSheet` needs. Each `PlaceSheet` sets the sheet and the marks, adds
 * cars not yet marked and, when the last route is over a quarter of a second old, finds the way
 * again.
 */
#include "game/events/freeride/screens/city_map_view.h"

#include "engine/async/time.h"
#include "game/core/registry/registries.h"
#include "game/events/freeride/minimap_service.h"
#include "game/events/freeride/screens/minimap_markers.h"
#include "game/ui/kit/kit.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/car/minimap_tracking.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/road_graph.h"

namespace game {
namespace {

// Height is dropped, and world z becomes the map's upward axis.
Vec2 OnMap(Vec3 position) {
    return {position.x, position.z};
}

void LayoutLeg(UiImage& leg) {
    leg.color = theme::color::accent;
}

} // namespace

kit::Element CityMapView::MapIcon(std::string_view id, float side) {
    const std::optional<MinimapIconParam> param = Services::Get<MiniMapService>()->GetIconParamsByID(id);
    // The mark is `Icon::None` in two cases: content lacks the id, or the icon font lacks the
    // sprite's name.
    return kit::Symbol(param ? theme::IconNamed(param->sprite).value_or(Icon::None) : Icon::None, side)
        .Ink(param ? param->color : colors::white)
        .Do([side](Node& node) {
            // Both anchors are in the middle, so a mark's position counts from the centre of the
            // sheet, which stands for the world's origin.
            UiRect::Of(node).SetAnchors(Vec2(0.5f), Vec2(0.5f));
            UiRect::Of(node).SetSizeDelta(Vec2(side));
        });
}

void CityMapView::Layout(CityMapView& view, kit::Elements places, kit::Elements overlay) {
    using namespace kit;
    // Taken in metres and used unscaled as the sheet's size; `zoom` is applied later, as the
    // sheet's scale.
    const Vec2 citySize = CityLayout::Get().mapMax - CityLayout::Get().mapMin;
    const Element route = Element("Route").Do([&view](Node& node) { view.legs.emplace(&LayoutLeg, node); });
    Build(view,
          Stack({Element("Sheet", {Stack(std::move(places)), route, MapIcon("PlayerCar", size::icon).Into(view.arrow)})
                     .With<UiImage>([](UiImage& image) { image.sprite = Sprite::Load("City/Map"); })
                     .With<MinimapIconsRotator>()
                     .Do([citySize](Node& node) {
                         UiRect::Of(node).SetAnchors(Vec2(0.5f), Vec2(0.5f));
                         UiRect::Of(node).SetSizeDelta(citySize);
                     })
                     .Into(view.sheet),
                 Stack(std::move(overlay)).Fill()})
              .With<UiImage>([](UiImage& backdrop) {
                  backdrop.color = color::popUp;
                  backdrop.catchesPointer = true;
              })
              .Clipped());
    view.iconsRotator = view.sheet->GetComponent<MinimapIconsRotator>();
}

void CityMapView::Init(std::shared_ptr<FreerideContext> context) {
    ctx = std::move(context);
    roads = Container::Get<RoadGraph>();
}

void CityMapView::InstantiateMarker() {
    // `UpdateRoute` calls this each time there is a destination, so a second call must not add
    // another flag.
    if (pin)
        return;
    pin = sheet->AddChild("Destination");
    MapIcon("Destination", theme::size::smallControl).BuildOn(*pin);
    iconsRotator->AddTorotate(*pin);
}

void CityMapView::PlaceSheet(Quat turn) {
    sheet->SetLocalScale(Vec3(zoom));
    sheet->SetLocalRotation(turn);
    // Shifts the sheet the opposite way, so that the shown point lands in the view's middle. With
    // (100, 50) shown at zoom 2 and no turn, the sheet moves by (-200, -100). The shift is turned
    // as well, because the sheet's points have turned with it.
    UiRect::Of(*sheet).SetAnchoredPosition(turn * Vec3(-Shown() * zoom, 0));

    const Node& car = ctx->currentVehicle->GetNode();
    UiRect::Of(*arrow).SetAnchoredPosition(OnMap(car.Position()));
    // A yaw of 90 degrees takes z towards x, which on the sheet is a turn of -90, hence the minus.
    arrow->SetLocalEulerAngles({0, 0, -car.EulerAngles().y});
    // Undoes the sheet's scale, so marks keep their size on screen: at zoom 2 the arrow is scaled
    // by 0.5. `zoom` must not be zero.
    arrow->SetLocalScale(Vec3(1 / zoom));
    if (pin)
        pin->SetLocalScale(Vec3(1 / zoom));
    for (const Ref<Node>& icon : itemIcons)
        icon->SetLocalScale(Vec3(1 / zoom));
    iconsRotator->UpdateRotations();
    TrackOtherCars();
    // Unscaled time goes on while the game is paused. `routedAt` starts at minus infinity, so the
    // first call finds a route at once.
    if (Time::UnscaledNow() - routedAt > 0.25)
        UpdateRoute();
}

void CityMapView::TrackOtherCars() {
    // Forgets cars that are gone; those left in the list already have a mark and get no second one
    // below.
    std::erase_if(trackedCars, [](const Ref<const Node>& car) { return !car; });
    for (const Ref<TrackOnMinimapDynamicObject>& tracked : TrackOnMinimapDynamicObject::All()) {
        const Ref<const Node> car = tracked->GetNode();
        if (std::ranges::find(trackedCars, car) == trackedCars.end()) {
            VehicleMinimapMoniker::SetIconForCar(*sheet, *car);
            trackedCars.push_back(car);
        }
    }
}

void CityMapView::UpdateRoute() {
    constexpr float width = 7;       // metres
    constexpr float nearEnough = 15; // metres
    // Set before the early return, so that without a road graph the next try also waits.
    routedAt = Time::UnscaledNow();
    const std::shared_ptr<RoadGraph> graph = roads.lock();
    if (!graph)
        return;
    const Vec3 car = ctx->currentVehicle->GetNode().Position();
    const auto route = ctx->destination ? graph->Route(car, *ctx->destination) : std::vector<Vec3>();
    // An empty route means no destination or no way to it. `OnRouteEnded` therefore also runs on
    // each update without a destination, and an override has to bear being called repeatedly.
    if (route.empty() || glm::distance(car, route.back()) < nearEnough) {
        ctx->destination.reset();
        OnRouteEnded();
    }

    if (ctx->destination)
        InstantiateMarker();
    // The flag stands at the end of the route found, which need not be the exact point asked for.
    if (pin) {
        pin->SetActive(ctx->destination.has_value());
        if (ctx->destination)
            UiRect::Of(*pin).SetAnchoredPosition(OnMap(route.back()));
    }
    // Legs join neighbouring points, so a route of 4 points has 3 legs and a single point has
    // none.
    legs->InitItems(ctx->destination ? std::ssize(route) - 1 : 0, [&](int i, UiImage& leg) {
        const Vec2 along = OnMap(route[i + 1] - route[i]);
        // One width longer than the distance, half at either end, so that legs overlap at bends:
        // 40 metres gives 47.
        leg.GetRect().SetSizeDelta({glm::length(along) + width, width});
        leg.GetRect().SetAnchoredPosition(OnMap(route[i]) + along / 2.0f);
        leg.GetNode().SetLocalEulerAngles({0, 0, Degrees(std::atan2(along.y, along.x))});
    });
}

} // namespace game
