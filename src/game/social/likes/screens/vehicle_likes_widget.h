#pragma once

#include "game/core/profiles/profiles.h"
#include "game/core/records/vehicles/vehicle_data.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/lists/ui_items_pool.h"
#include "game/ui/widgets/player_panels.h"

namespace game {

/// The likes under a car. On another player's car a tap likes it or takes the like back; on one's own it tells how
/// many likes came since the owner last looked, and a tap shows who gave them.
class VehicleLikesWidget final : public UIBaseWidget {
public:
    static void Layout(VehicleLikesWidget& widget);

    /// Hides it without a car or a viewer.
    void Init(std::shared_ptr<CarData> carData, std::shared_ptr<SocialProfile> viewer, Action onClickAction);
    void OnClick();
    void View(int likesShown, bool isLiked, int likesCountDifference);

    /// What the owner has seen of this car's likes.
    static int GetLastViewedLikesCount(const CarData& carData);
    static void SaveViewedLikesCount(const VIN& carDataVin, int carDataLikes);

    Ref<UiGroup> group;
    Ref<UiText> likesCount;
    Ref<UiGroup> likedStatus;
    Ref<UiText> newLikesCount;
    Ref<UiGroup> newLikesPanel;

private:
    using UIBaseWidget::Init;

    bool isLikedByMe = false;
    bool isMyVehicle = false;
    int lastLikesCountDifference = 0;
    int likes = 0;
    Action onClickActionCallback;
    Action saveLastViewedLikeCount;
};

/// The players who liked a car. A tap anywhere closes it.
class UIVehicleLikedByWidget final : public UIBaseWidget {
public:
    static void Layout(UIVehicleLikedByWidget& widget);

    void Init(std::optional<std::vector<std::shared_ptr<SocialProfile>>> onlinePlayers);
    void CloseWidget() { Hide(); }
    void ShowLoadingLayout() const;
    void HideLoadingLayout() const;

    Ref<Node> content;
    ItemTemplate<UIProfileView> itemTemplate;
    Ref<UiGroup> loadingLayout;
    Ref<UiGroup> noResultsLayout;

private:
    using UIBaseWidget::Init;

    std::optional<UIItemsPool<UIProfileView>> itemsPool;
};

} // namespace game
