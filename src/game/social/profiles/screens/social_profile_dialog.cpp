/*
 * Shows another player's profile with their cars, and the history of the car on show. The dialog
 * takes a ready profile or loads one by id, loads the garage and the car list, then fills its
 * panels and the strip. Choosing a tile brings the car out through the shared CarManager, sets up
 * its likes and reports its VIN back to the dialog, which loads the record that the history panel
 * needs. Replies can arrive late, so several steps check after waiting that their car, their view
 * or the dialog is still current.
 */
#include "game/social/profiles/screens/social_profile_dialog.h"

#include "engine/base/system/files.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/vehicles/icons_service.h"
#include "game/events/stats/stats_service.h"
#include "game/market/sale/screens/in_trade_view_widget.h"
#include "game/social/clubs/club_service.h"
#include "game/social/likes/screens/vehicle_likes_widget.h"
#include "game/social/profiles/owner_social_profile_service.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/car/icons_camera.h"
#include "game/vehicle/car/vehicle_icons_creator.h"
#include "game/vehicle/place/car_manager.h"

namespace game {
namespace {

// A profile without a picture gets the theme's account icon, so the image never keeps the one of a
// player shown before.
void ShowAvatar(UiImage& image, const BaseProfile& profile) {
    const auto picture = profile.GetSpriteAvatar();
    image.sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
}

} // namespace

// A tile

void SimpleCarView::Init(const std::string& name, std::shared_ptr<Texture> picture, Action select) {
    carName->SetText(name);
    onSelect = std::move(select);
    SetCarIcon(std::move(picture));
    Deselect();
}

// Exactly one of the placeholder and the picture is active. It runs once when the tile is filled,
// with the stored picture or null, and again when a fresh picture has been taken.
void SimpleCarView::SetCarIcon(std::shared_ptr<Texture> picture) {
    loading->SetActive(!picture);
    icon->GetNode().SetActive(static_cast<bool>(picture));
    if (picture)
        icon->sprite = Sprite::Of(picture);
}

void SimpleCarView::Select() const {
    selectionFrame->SetActive(true);
}

void SimpleCarView::Deselect() const {
    selectionFrame->SetActive(false);
}

void SimpleCarView::SelectCar() const {
    if (onSelect)
        onSelect();
}

// The strip

void CarsLoaderView::Init(const UserVehicleListDTO& list, std::shared_ptr<SocialProfile> viewerProfile,
                          Callback<VIN> onShow) {
    viewer = std::move(viewerProfile);
    onVehicleShow = std::move(onShow);
    // The list of tiles is emptied along with the panel, so Select does not walk over tiles of an
    // earlier player.
    allcarsView.clear();
    carsPanel->DestroyChildren();
    if (CarManager::ins)
        CarManager::ins->Init();
    const auto cars = list.Vehicles();
    vehicleInfo->SetActive(!cars.empty());
    emptyText->SetActive(cars.empty());
    // With no cars nothing is selected, so the likes widget, which is otherwise set up on
    // selection, has to be hidden here.
    if (cars.empty())
        return vehicleLikesWidget->Hide();
    for (const auto& car : cars) {
        SimpleCarView& tile = carViewTemplate.Create(*carsPanel);
        allcarsView.emplace_back(tile);
        // The callback holds the tile as a Ref, because Select still needs it after a wait during
        // which the strip may have been refilled.
        tile.Init(car->Name(), GetSocialPreviewCarSprite(car->vin.ToString()),
                  Bind(this, [this, car, view = Ref<SimpleCarView>(tile)] { Select(car, view); }));
    }
    // Goes through the tile's own tap action, so the first car comes out by the same path as one
    // the player chooses.
    allcarsView.front()->SelectCar();
}

// The frame moves to the tapped tile at once, before the car has come; the new picture follows
// when it is ready.
Task<> CarsLoaderView::Select(std::shared_ptr<SimpleMetaVehicleData> car, Ref<SimpleCarView> tile) {
    if (isSpawnActive)
        co_return;
    // Set before the first wait, so a second tap during the wait meets the check above.
    isSpawnActive = true;
    for (const Ref<SimpleCarView>& view : allcarsView)
        if (view)
            view == tile ? view->Select() : view->Deselect();
    std::shared_ptr<Texture> picture;
    try {
        picture = co_await SelectCarAndReturnNewIcon(std::move(car));
    } catch (...) {
        // Without this reset a failed load would leave the flag set, and every later tap would be
        // ignored.
        isSpawnActive = false;
        throw;
    }
    isSpawnActive = false;
    // The tile may be gone by now. A null picture is skipped because SetCarIcon would swap a good
    // stored picture for the placeholder.
    if (tile && picture)
        tile->SetCarIcon(picture);
}

// Returns the fresh picture, or null when there is none to show. If no data comes back, the likes
// and the dialog keep the car they had.
Task<std::shared_ptr<Texture>> CarsLoaderView::SelectCarAndReturnNewIcon(std::shared_ptr<SimpleMetaVehicleData> car) {
    if (!car || !CarManager::ins)
        co_return nullptr;
    const VIN vin = car->vin;
    const SpawnedVehicle spawned = co_await CarManager::ins->CreateVehicleForPreviewAsync(vin);
    if (!spawned.data)
        co_return nullptr;
    vehicleLikesWidget->Init(spawned.data, viewer, CreateLikeVehicleAction(spawned.data->vin));
    if (onVehicleShow)
        onVehicleShow(vin);
    // Checked only after the likes and the callback: they need just the data, while the picture
    // needs the car itself and a VIN that can serve as a file name.
    if (!spawned.car || !IsPlainFileName(vin.ToString()))
        co_return nullptr;
    co_return VehicleIconsCreator(spawned.car->GetNode()).CreateIconForSocialProfilePreview(vin.ToString());
}

void CarsLoaderView::OnDisable() {
    if (CarManager::ins)
        CarManager::ins->Uninitialize();
}

std::shared_ptr<Texture> CarsLoaderView::GetSocialPreviewCarSprite(const std::string& vin) {
    // The VIN comes from the server: only a plain name may choose a file, and only within the folder.
    if (!IsPlainFileName(vin))
        return nullptr;
    const Path file = IconsCamera::SocialProfilesCarsIconsDirPath() / (vin + ".png");
    // With the error code, a missing file or folder gives false instead of an exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    // The file can still fail to open or decode. That costs only the picture: the tile falls back
    // to its placeholder.
    try {
        return IconsService::ConvertToSprite(ReadFile(file));
    } catch (const std::exception& e) {
        LogWarning("The picture of {} could not be read: {}", vin, e.what());
        return nullptr;
    }
}

// The VIN is copied into the action, which outlives the reference passed in.
Action CarsLoaderView::CreateLikeVehicleAction(const VIN& vin) {
    return [vin] { Services::Get<VehicleService>()->LikeVehicle(vin); };
}

// The owners

void UIVehicleOwnerItemView::Init(const OwnerProfile& owner, Action onSelectAction) {
    UserID = owner.uid;
    follower = std::make_shared<SocialProfile>(owner);
    boughtTime->SetText(Formatters::FormatBoughtTime(owner.boughtTime));
    ShowSocialProfile(owner);
    HideFollowControlButtons();
    OnOpenProfileCallback = std::move(onSelectAction);
}

namespace {

/// "subType" reads "Sub type".
std::string KeyAsWords(std::string_view key) {
    // Each capital after the first letter starts a new word, so a run of capitals is split:
    // "carID" gives "Car i d". A leading capital adds no space. The casts matter because isupper,
    // toupper and tolower are undefined for negative char values.
    std::string words;
    for (const char c : key) {
        if (std::isupper(static_cast<unsigned char>(c)) && !words.empty())
            words += ' ';
        words += words.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                               : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

} // namespace

void UIVehiclePropertyItem::Init(const StaticProp& prop) {
    keyText->SetText(KeyAsWords(prop.key));
    valueText->SetText(prop.value);
}

void UIVehicleStaticPropertiesWidget::Init(std::span<const StaticProp> staticProps) {
    parent->DestroyChildren();
    for (const StaticProp& prop : staticProps)
        itemTemplate.Create(*parent).Init(prop);
}

void UIVehicleOwnersHistoryWidget::ShowStaticProps(std::span<const StaticProp> staticProps) {
    staticPropsWidget->Init(staticProps);
    staticPropsSection->SetActive(!staticProps.empty());
}

void UIVehicleOwnersHistoryWidget::HideStaticProps() {
    staticPropsSection->SetActive(false);
}

void UIVehicleOwnersHistoryWidget::Init(std::shared_ptr<VehicleData> vehicleData, std::shared_ptr<GameContext> ctx) {
    // Numbers this showing. If car A gets 1 and car B then gets 2, a reply for A carries 1, no
    // longer equals loads and is dropped.
    const int load = ++loads;
    title->SetText(vehicleData->carID);
    ShowStaticProps(vehicleData->GetStaticProps());
    // Neither load is awaited, so the panel opens with the title and facts while owners and
    // statistics follow in whichever order they arrive.
    LoadOwners(vehicleData, ctx, load);
    LoadStatistics(vehicleData->vin, load);
    Show();
}

Task<> UIVehicleOwnersHistoryWidget::LoadOwners(std::shared_ptr<VehicleData> vehicleData,
                                                std::shared_ptr<GameContext> ctx, int load) {
    const auto history = vehicleData->OwnersHistory();
    const auto owners =
        co_await Services::Get<OwnerSocialProfileService>()->GetProfiles({history.begin(), history.end()});
    if (load == loads)
        View(owners, std::move(ctx));
}

Task<> UIVehicleOwnersHistoryWidget::LoadStatistics(VIN vin, int load) {
    const auto stats = co_await Services::Get<StatsService>()->GetVehicleStats(std::move(vin));
    if (load == loads && stats)
        ShowStatistics(stats);
}

void UIVehicleOwnersHistoryWidget::View(const std::vector<OwnerProfile>& owners, std::shared_ptr<GameContext> ctx) {
    if (!items)
        items.emplace(itemTemplate, parentOfScrollView);
    noOwnersText->GetNode().SetActive(owners.empty());
    items->InitItems(static_cast<int>(owners.size()), [&](int i, UIVehicleOwnerItemView& row) {
        // Copied for the tap action, since the owners vector belongs to the caller and is gone by
        // the time of a tap.
        auto owner = std::make_shared<SocialProfile>(owners[i]);
        row.Init(owners[i], [ctx, owner] { OpenSocialProfile(ctx->CreateSocialContext(), owner); });
    });
}

void UIVehicleOwnersHistoryWidget::ShowStatistics(std::shared_ptr<const BaseViewStatsProvider> stats) {
    statistics->Init(nullptr, std::move(stats)); // a car's: its road and its contests
}

// The screen

void SocialProfileDialog::Begin() {
    // Common start of both ways to open. It clears what the last profile left: without a record
    // the history button does nothing, and a late reply for an old car no longer matches shownVin.
    ShowHideLoading(true);
    inviteToClubButton->SetActive(false);
    deletedLayout->SetActive(false);
    if (CarManager::ins)
        CarManager::ins->Init();
    ownersHistoryWidget->Hide();
    inTradeViewWidget->Hide();
    vehicleData.reset();
    shownVin = {};
}

void SocialProfileDialog::OnOpen(UID uid) {
    Begin();
    OnOpenAsync(std::move(uid));
}

void SocialProfileDialog::OnOpen(std::shared_ptr<SocialProfile> profile) {
    Begin();
    viewProfileCtx = std::make_shared<ViewProfileContext>();
    viewProfileCtx->WithProfile(std::move(profile));
    ShowProfile();
}

Task<> SocialProfileDialog::OnOpenAsync(UID uid) {
    auto view = std::make_shared<ViewProfileContext>(std::move(uid));
    co_await view->LoadProfile();
    // Closed meanwhile: the garage it would show has no screen any more.
    if (IsClosing())
        co_return;
    // Stored only once the profile has loaded, so the other methods never see a context that is
    // still waiting for it.
    viewProfileCtx = std::move(view);
    co_await ShowProfile();
}

Task<> SocialProfileDialog::ShowProfile() {
    // The local copy keeps the context, and the profile that p refers to, alive across the waits,
    // and tells afterwards whether another profile has taken its place.
    const auto view = viewProfileCtx;
    co_await view->LoadCustomizedGarage();
    co_await view->LoadVehicleList();
    if (view != viewProfileCtx || IsClosing())
        co_return;
    const SocialProfile& p = *view->profile;
    nicknameText->SetText(p.nick);
    clubText->SetText(p.club);
    ShowDeletedLayout(p.isDeleted);
    InitBlockWidget(p);
    FillData(p);
    ShowHideLoading(false);
    followersWidget->InitOther(p.uid, Bind(this, &SocialProfileDialog::OpenFollower));
}

void SocialProfileDialog::FillData(const SocialProfile& p) {
    ShowAvatar(*avatarImage, p);
    inviteToClubButton->SetActive(ctx->CanInviteToClub(p));
    // A failure while filling the strip is only logged, so ShowProfile still goes on to remove the
    // loading panel and fill the followers.
    try {
        carsLoaderView->Init(viewProfileCtx->vehicleList, ctx->gameContext->CurrentPlayerProfile(),
                             Bind(this, [this](VIN vin) { InitInTradeViewWidget(std::move(vin)); }));
    } catch (const std::exception& e) {
        LogError("ERROR : {}", e.what());
    }
}

void SocialProfileDialog::InitBlockWidget(const SocialProfile& p) {
    const auto followers = Services::GetI<IFollowersService>();
    blockWidget->Init(
        p.uid, followers->IsBlocked(p.uid), [followers](UID uid) { return followers->BlockUser(std::move(uid)); },
        [followers](UID uid) { return followers->UnblockUser(std::move(uid)); });
}

Task<> SocialProfileDialog::InitInTradeViewWidget(VIN vin) {
    shownVin = vin;
    // Dropped before the wait, so the history cannot open with the previous car's record while the
    // new one loads.
    vehicleData.reset();
    inTradeViewWidget->Init(vin);
    auto record = co_await Services::Get<VehicleService>()->GetOtherVehicle(vin);
    // A slower answer for a car chosen before is not the car that shows now.
    if (vin == shownVin)
        vehicleData = std::move(record);
}

void SocialProfileDialog::ShowVehicleInfo() {
    if (vehicleData)
        ownersHistoryWidget->Init(vehicleData, ctx->gameContext.Lock());
}

Task<> SocialProfileDialog::InviteToTheClub() {
    // The context is tested first, so nothing is sent before a profile is there; the message
    // appears only if the service reports success.
    if (viewProfileCtx && co_await Services::Get<MyClubService>()->InviteToTheClub(viewProfileCtx->currentUID))
        ShowSuccessMessage("Invite sent");
}

void SocialProfileDialog::OpenFollower(std::shared_ptr<SocialProfile> profile) {
    ShowHideLoading(true);
    OpenSocialProfile(ctx, std::move(profile));
}

void SocialProfileDialog::ShowHideLoading(bool act) const {
    loadingPanel->SetActive(act);
}

void SocialProfileDialog::ShowDeletedLayout(bool profileIsDeleted) const {
    deletedLayout->SetActive(profileIsDeleted);
    normalLayout->SetActive(!profileIsDeleted);
}

void SocialProfileDialog::BackButtonActions() {
    // Back closes one layer at a time: the history panel, then the followers window, and only then
    // the dialog.
    if (ownersHistoryWidget->IsShowed())
        return ownersHistoryWidget->Hide();
    if (followersWidget->IsWindowOpen())
        return followersWidget->HideFollowersWindow();
    BaseDialogWithContext::BackButtonActions();
}

void SocialProfileDialog::OnDialogClose() {
    if (CarManager::ins)
        CarManager::ins->Uninitialize();
    if (viewProfileCtx)
        viewProfileCtx->Dispose();
    BaseDialogWithContext::OnDialogClose();
}

} // namespace game
