#pragma once

#include "game/events/stats/screens/statistics_widget.h"
#include "game/social/followers/screens/followers_widget.h"
#include "game/social/profiles/social_context.h"
#include "game/social/profiles/view_profile_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class InTradeViewWidget;
class VehicleLikesWidget;

/// One car of the strip: its name and the picture last taken of it on this device.
class SimpleCarView final : public Component {
public:
    static void Layout(SimpleCarView& view);

    void Init(const std::string& name, std::shared_ptr<Texture> icon, Action onSelect);
    void SetCarIcon(std::shared_ptr<Texture> icon);
    void Select() const;
    void Deselect() const;
    void SelectCar() const;

    Ref<UiText> carName;
    Ref<UiImage> icon;
    Ref<Node> loading;
    Ref<Node> selectionFrame;

private:
    Action onSelect;
};

/// Another player's cars as a strip of tiles. Choosing one brings it out on the garage spot with its likes, tells the
/// owner screen which car shows, and takes a fresh picture for the tile. One car comes out at a time: a choice made
/// while one is still coming is ignored.
class CarsLoaderView final : public Component {
public:
    static void Layout(CarsLoaderView& view);

    void Init(const UserVehicleListDTO& list, std::shared_ptr<SocialProfile> viewer, Callback<VIN> onVehicleShow);
    /// The picture kept of a car seen on a profile; none for a VIN that is no plain file name.
    static std::shared_ptr<Texture> GetSocialPreviewCarSprite(const std::string& vin);
    static Action CreateLikeVehicleAction(const VIN& vin);

    Ref<Node> carsPanel;
    ItemTemplate<SimpleCarView> carViewTemplate = &SimpleCarView::Layout;
    Ref<Node> vehicleInfo;
    Ref<Node> emptyText;
    Ref<VehicleLikesWidget> vehicleLikesWidget;

    bool isSpawnActive = false;

private:
    void OnDisable() override;
    Task<> Select(std::shared_ptr<SimpleMetaVehicleData> car, Ref<SimpleCarView> tile);
    Task<std::shared_ptr<Texture>> SelectCarAndReturnNewIcon(std::shared_ptr<SimpleMetaVehicleData> car);

    std::vector<Ref<SimpleCarView>> allcarsView;
    std::shared_ptr<SocialProfile> viewer;
    Callback<VIN> onVehicleShow;
};

/// A previous owner of a car, and when they bought it.
class UIVehicleOwnerItemView final : public UIFollowerProfileItem {
public:
    static void Layout(UIVehicleOwnerItemView& item);

    void Init(const OwnerProfile& owner, Action onSelectAction);

    Ref<UiText> boughtTime;
};

/// One fact of a car: its key and its value.
class UIVehiclePropertyItem final : public Component {
public:
    static void Layout(UIVehiclePropertyItem& item);
    void Init(const StaticProp& prop);

    Ref<UiText> keyText;
    Ref<UiText> valueText;
};

/// A car's facts, one row each, in the order the car lists them.
class UIVehicleStaticPropertiesWidget final : public Component {
public:
    static void Layout(UIVehicleStaticPropertiesWidget& widget);
    /// None empties the table.
    void Init(std::span<const StaticProp> staticProps);

    Ref<Node> parent;
    ItemTemplate<UIVehiclePropertyItem> itemTemplate = &UIVehiclePropertyItem::Layout;
};

/// A car's previous owners and its counters. A tap on an owner opens that player's profile.
class UIVehicleOwnersHistoryWidget final : public UIBaseWidget {
public:
    static void Layout(UIVehicleOwnersHistoryWidget& widget);

    using UIBaseWidget::Init;
    /// Replies that come for a car shown before are dropped.
    void Init(std::shared_ptr<VehicleData> vehicleData, std::shared_ptr<GameContext> ctx);
    void View(const std::vector<OwnerProfile>& owners, std::shared_ptr<GameContext> ctx);
    void ShowStatistics(std::shared_ptr<const BaseViewStatsProvider> stats);
    /// The car's facts, shown when it has any.
    void ShowStaticProps(std::span<const StaticProp> staticProps);
    void HideStaticProps();
    void Close() { Hide(); }

    Ref<Node> parentOfScrollView;
    ItemTemplate<UIVehicleOwnerItemView> itemTemplate = &UIVehicleOwnerItemView::Layout;
    Ref<UIStatisticsWidget> statistics;
    Ref<UIVehicleStaticPropertiesWidget> staticPropsWidget;
    Ref<Node> staticPropsSection;
    Ref<UiText> noOwnersText;
    Ref<UiText> title;

private:
    Task<> LoadOwners(std::shared_ptr<VehicleData> vehicleData, std::shared_ptr<GameContext> ctx, int load);
    Task<> LoadStatistics(VIN vin, int load);

    std::optional<UIItemsPool<UIVehicleOwnerItemView>> items;
    int loads = 0;
};

/// Another player: name, club and picture, their decorated garage, their cars one at a time with likes and previous
/// owners, their followers, and the follow and block toggles. Every screen that shows a player opens it.
class SocialProfileDialog final : public BaseDialogWithContext<SocialContext> {
public:
    void OnOpen(UID uid);
    void OnOpen(std::shared_ptr<SocialProfile> profile);
    void BackButtonActions() override;

    Task<> ShowProfile();
    /// The car list tells it of each car it shows: that car's full record is loaded for the owners history.
    Task<> InitInTradeViewWidget(VIN vin);
    void ShowVehicleInfo();
    Task<> InviteToTheClub();
    void ShowHideLoading(bool act) const;
    void ShowDeletedLayout(bool profileIsDeleted) const;

    Ref<UiText> nicknameText;
    Ref<UiText> clubText;
    Ref<UiImage> avatarImage;
    Ref<Node> loadingPanel;
    Ref<CarsLoaderView> carsLoaderView;
    Ref<Node> inviteToClubButton;
    Ref<UIFollowersWidget> followersWidget;
    Ref<BlockUnblockWidget> blockWidget;
    Ref<UIVehicleOwnersHistoryWidget> ownersHistoryWidget;
    Ref<InTradeViewWidget> inTradeViewWidget;
    Ref<Node> deletedLayout;
    Ref<Node> normalLayout;

    std::shared_ptr<VehicleData> vehicleData;
    std::shared_ptr<ViewProfileContext> viewProfileCtx;

private:
    void OnDialogClose() override;
    void Begin();
    Task<> OnOpenAsync(UID uid);
    void FillData(const SocialProfile& profile);
    void InitBlockWidget(const SocialProfile& profile);
    void OpenFollower(std::shared_ptr<SocialProfile> profile);

    VIN shownVin; ///< the car whose record `vehicleData` is, or is to be
};

} // namespace game
