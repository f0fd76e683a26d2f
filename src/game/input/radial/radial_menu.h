#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/ui_group.h"
#include "game/input/radial/radial_menu_item_view.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// Where on the screen a radial menu sits, and so which arc is free for it.
enum class ContentAnchor { TopLeft, Top, TopRight, Left, Middle, Right, BottomLeft, Bottom, BottomRight };

/// In degrees.
struct RangeMinMax {
    float min = 0;
    float max = 360;
};

/// Options on a circle or an arc, of which the player picks one by pointing with the mouse or the menu axes.
/// Angles are degrees clockwise from the top.
class RadialMenu final : public Component, public PressHandler {
public:
    static Vec2 GetPositionByAngle(float radius, float angle);
    static Vec2 GetPositionByAngleWithRangeOffset(float radius, float angle, RangeMinMax range);
    /// In [0, 360).
    static float FindDegree(Vec2 direction);
    /// Where option `index` of `count` stands.
    Vec2 CirclePosition(int index, int count, float distance, RangeMinMax range) const;
    float GetAngleInside(const RadialMenuItemView& item) const;

    /// Sets the circle's pivot, range and offset. Comes before `Init`.
    void SetContentCenter(ContentAnchor anchor);
    /// Replaces the options.
    void Init(std::vector<RadialMenuOptionBase> options);

    void StartSelection();
    /// Chooses the highlighted option, if there is one, and closes.
    void EndSelection();
    void ShowContent();
    void HideContent();
    /// Highlights the option nearest to that direction; the earlier one of two.
    void FindAngleFromInput(Vec2 direction);

    ItemTemplate<RadialMenuItemView> radialMenuItem;
    Ref<UiRect> circleContent;
    Ref<UiGroup> buttonActivatorCanvas; ///< the button that opens it; optional
    float radius = 50;
    RangeMinMax circleRange;
    float angleoffset = 0;

    Event<> OnMenuOpened;
    Event<> OnMenuClosed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerUp(const PointerEvent&) override { HideContent(); }

    void OnPointerMove(const PointerInput& pointer);
    void SetOpen(bool open) const;

    std::vector<Ref<RadialMenuItemView>> spawnedObjects;
    Ref<RadialMenuItemView> currentSelected;
    bool isSelecting = false;
};

} // namespace game
