#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/events/freeride/freeride_context.h"
#include "game/ui/kit/element.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class MinimapIconsRotator;
class RoadGraph;

/// The city from above, with the player's car, the other cars about and the way to the destination. `MinimapSmall`
/// and `FullscreenMapWidget` are its two kinds.
class CityMapView : public Selectable {
public:
    void Init(std::shared_ptr<FreerideContext> context);

    /// The mark of a kind of thing from content, centred on where it is placed; nothing for a kind that content lacks.
    static kit::Element MapIcon(std::string_view id, float side);

protected:
    /// `places` stand on the sheet, `overlay` over the whole view.
    static void Layout(CityMapView& view, kit::Elements places, kit::Elements overlay);

    /// Where the view's middle is, in (x, z) metres.
    virtual Vec2 Shown() const { return centre; }
    /// Turns the sheet and places every mark on it.
    void PlaceSheet(Quat turn);
    void UpdateRoute();
    /// The flag of the destination, made when the first way is asked for.
    void InstantiateMarker();
    virtual void OnRouteEnded() {}

    std::shared_ptr<FreerideContext> ctx;
    Vec2 centre;    ///< the (x, z) asked to be in the middle of the view
    float zoom = 1; ///< units to the metre

    Ref<Node> sheet; ///< its units are metres
    Ref<MinimapIconsRotator> iconsRotator;
    Ref<Node> pin;
    std::vector<Ref<Node>> itemIcons;

private:
    /// A mark for each car that has come to the city since the last frame.
    void TrackOtherCars();

    /// The city's, taken while it stands: the screens that show this map outlive the city on the way out.
    std::weak_ptr<RoadGraph> roads;
    double routedAt = -infinity;
    Ref<Node> arrow;
    std::optional<UIItemsPool<UiImage>> legs;
    std::vector<Ref<const Node>> trackedCars;
};

} // namespace game
