#include "game/world/freeride/screens/city_map_view.h"

#include "engine/async/time.h"
#include "engine/ui/canvas.h"
#include "game/core/registry/registries.h"
#include "game/ui/kit/kit.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/road_graph.h"

namespace game {
namespace {

Vec2 OnMap(Vec3 position) {
    return {position.x, position.z};
}

void LayoutLeg(UiImage& leg) {
    leg.color = theme::color::accent;
}

} // namespace

void CityMapView::Layout(CityMapView& view) {
    using namespace kit;
    const auto sized = [](Vec2 size) {
        return [size](Node& node) {
            UiRect::Of(node).SetAnchors(Vec2(0.5f), Vec2(0.5f));
            UiRect::Of(node).SetSizeDelta(size);
        };
    };
    const Vec2 citySize = CityLayout::Get().mapMax - CityLayout::Get().mapMin;
    const Element route = Element("Route").Do([&view](Node& node) { view.legs.emplace(&LayoutLeg, node); });
    Build(view,
          Stack({Element("Sheet",
                         {route,
                          Symbol(Icon::Flag, size::smallControl)
                              .Ink(color::danger)
                              .Do(sized(Vec2(size::smallControl)))
                              .Into(view.pin),
                          Symbol(Icon::Navigation).Ink(colors::white).Do(sized(Vec2(size::icon))).Into(view.arrow)})
                     .With<UiImage>([](UiImage& image) { image.sprite = Sprite::Load("City/Map"); })
                     .Do(sized(citySize))
                     .Into(view.sheet)})
              .With<UiImage>([](UiImage& backdrop) {
                  backdrop.color = color::popUp;
                  backdrop.catchesPointer = true;
              })
              .Clipped());
}

void CityMapView::LayoutSmall(CityMapView& view) {
    Layout(view);
    view.followsCar = true;
}

void CityMapView::LayoutLarge(CityMapView& view) {
    Layout(view);
    view.zoom = 0.9f;
}

void CityMapView::Init(std::shared_ptr<FreerideContext> context) {
    ctx = std::move(context);
}

void CityMapView::Zoom(float notches) {
    zoom = Clamp(zoom * std::pow(1.2f, notches), 0.7f, 4);
}

void CityMapView::OnDrag(const PointerEvent& event) {
    centre = glm::clamp(centre - event.delta / Canvas::ScaleFactor() / zoom, CityLayout::Get().mapMin,
                        CityLayout::Get().mapMax);
}

void CityMapView::OnPointerClick(const PointerEvent& event) {
    if (followsCar || event.dragging)
        return;
    const Vec2 place = UiRect::Of(*sheet).ScreenToLocal(event.position);
    ctx->destination = Vec3(place.x, 0, place.y);
    UpdateRoute();
}

void CityMapView::LateUpdate() {
    if (!ctx || !ctx->currentVehicle)
        return;
    const Node& car = ctx->currentVehicle->GetNode();
    if (followsCar)
        centre = OnMap(car.Position());
    const Quat turn = AngleAxis(followsCar ? ctx->freerideCamera->GetNode().EulerAngles().y : 0, axis::forward);
    sheet->SetLocalScale(Vec3(zoom));
    sheet->SetLocalRotation(turn);
    UiRect::Of(*sheet).SetAnchoredPosition(turn * Vec3(-centre * zoom, 0));

    UiRect::Of(*arrow).SetAnchoredPosition(OnMap(car.Position()));
    arrow->SetLocalEulerAngles({0, 0, -car.EulerAngles().y});
    arrow->SetLocalScale(Vec3(1 / zoom));
    pin->SetLocalRotation(glm::conjugate(turn));
    pin->SetLocalScale(Vec3(1 / zoom));
    if (Time::UnscaledNow() - routedAt > 0.25)
        UpdateRoute();
}

void CityMapView::UpdateRoute() {
    constexpr float width = 7;       // metres
    constexpr float nearEnough = 15; // metres
    routedAt = Time::UnscaledNow();
    const Vec3 car = ctx->currentVehicle->GetNode().Position();
    const auto route =
        ctx->destination ? Container::Get<RoadGraph>()->Route(car, *ctx->destination) : std::vector<Vec3>();
    if (route.empty() || glm::distance(car, route.back()) < nearEnough)
        ctx->destination.reset();

    pin->SetActive(ctx->destination.has_value());
    if (ctx->destination)
        UiRect::Of(*pin).SetAnchoredPosition(OnMap(route.back()));
    legs->InitItems(ctx->destination ? std::ssize(route) - 1 : 0, [&](int i, UiImage& leg) {
        const Vec2 along = OnMap(route[i + 1] - route[i]);
        leg.GetRect().SetSizeDelta({glm::length(along) + width, width});
        leg.GetRect().SetAnchoredPosition(OnMap(route[i]) + along / 2.0f);
        leg.GetNode().SetLocalEulerAngles({0, 0, Degrees(std::atan2(along.y, along.x))});
    });
}

} // namespace game
