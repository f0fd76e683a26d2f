/*
 * Shows the player's car and leads to the other screens. Opening starts the decorated garage, the
 * spawn and the level check without waiting for them, and each updates the screen once it is done.
 * Full screens opened through OpenDialog or OpenDialogByName close the hub and bring a new one
 * back through Reopen, while others lie over it or find their own way back. The car's record and
 * its inTrade flag decide which actions are offered.
 */
#include "game/garage/screens/garage_dialog.h"

#include "engine/async/waits.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/states/game_states.h"
#include "game/events/achievements/achievements_service.h"
#include "game/events/achievements/screens/achievement_viewer.h"
#include "game/garage/screens/button_select_studio.h"
#include "game/garage/screens/car_info_panel_view.h"
#include "game/garage/screens/garage_edit_dialog.h"
#include "game/garage/screens/garage_pop_ups.h"
#include "game/garage/screens/my_cars_dialog.h"
#include "game/garage/screens/photo_dialog.h"
#include "game/garage/screens/rename_vehicle_dialog.h"
#include "game/market/sale/screens/in_trade_view_widget.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/multiplayer/party/screens/party_dialog.h"
#include "game/settings/screens/settings_dialogs.h"
#include "game/social/clubs/screens/clubs_dialog.h"
#include "game/social/levels/level_up_dialogs.h"
#include "game/social/likes/screens/vehicle_likes_widget.h"
#include "game/social/notifications/screens/notifications_center.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/social/profiles/screens/user_profile_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/widgets/player_panels.h"
#include "game/vehicle/car/car_model.h"

namespace game {
namespace {

constexpr char onTheMarket[] = "This car is on the market. It can be tuned again once its lot is over.";

} // namespace

void GarageDialog::OnOpen(bool skipSpawn) {
    // Set before the two calls below, since both read it to decide whether to leave the scene as
    // it is.
    skipSpawnVehicle = skipSpawn;
    ReloadCustomizedGarage();
    SpawnVehicle();
    UpdateProfilePanel();
    // Asked for before the button is set up, because the button reads the current studio's colour
    // as soon as it gets its getter.
    ctx->MyGarageStudios->ShowSavedStudio();
    selectStudioWidget->Init(
        [studios = ctx->MyGarageStudios]() -> const SceneEnvironmentData& { return studios->GetCurrentStudioData(); },
        Bind(this, &GarageDialog::OnStudioSelected));
    achievementViewer->ShowAchievements();
    UpdateDecorateButton();
    CelebrateLevelUp();
}

void GarageDialog::Update() {
    if (IsOpened() && Services::Get<AchievementsService>()->achievementsUnlockedHolder->HasUnlockedAchievement())
        achievementViewer->ShowAchievements();
}

void GarageDialog::UpdateDecorateButton() {
    decorateButton->SetActive(ctx->CanCustomizeMyGarage());
}

void GarageDialog::OpenGarageEditor() {
    if (!ctx->CanCustomizeMyGarage())
        return;
    Close();
    // The editor works in a child of this context, and the garage context it carries is what opens
    // the hub again afterwards.
    UI().Open<GarageEditDialog>(ctx->CreateChildContext(std::make_shared<GarageEditCustomizeContext>(ctx)));
}

void GarageDialog::ToggleNotifications() {
    notificationsCenter->Toggle();
}

Task<> GarageDialog::CelebrateLevelUp() {
    co_await Services::Get<CurrencyService>()->Get();
    // The wait may outlast the dialog, so nothing is celebrated once it is closing or when there
    // is no profile. The qualified name reaches the free function, which this member would
    // otherwise hide.
    if (const auto profile = ctx->gameContext->CurrentPlayerProfile(); profile && !IsClosing())
        game::CelebrateLevelUp(profile->Level());
}

Task<> GarageDialog::ReloadCustomizedGarage() {
    co_await NextFrame();
    if (!skipSpawnVehicle)
        co_await ctx->LoadMyCustomizedGarage();
}

Task<> GarageDialog::SpawnVehicle() {
    // The list of likes belongs to the car shown before, so it goes away before another is brought
    // out.
    vehicleLikedByWidget->Hide();
    if (!skipSpawnVehicle)
        co_await ctx->SpawnVehicle();
    // Runs after a skipped spawn too, since the car that was kept needs its details on the new
    // screen.
    UpdateVehicleInfoPanel();
}

void GarageDialog::UpdateVehicleInfoPanel() {
    const auto car = ctx->CurrentCarData();
    // A car on the market cannot be renamed, sold or put up again meanwhile; its badge tells how the lot goes.
    selectedCarPanel->SetActive(car && !car->inTrade);
    // No car leaves the name panel off and this button on, a car on the market turns both off, and
    // any other car turns both on.
    sellCarButton->SetActive(!car || !car->inTrade);
    if (car && car->inTrade)
        inTradeViewWidget->Init(car->vin,
                                [hub = Ref<GarageDialog>(*this)](const TradeLot& lot) { hub->OpenMarketAt(lot); });
    else
        inTradeViewWidget->Hide();
    // Comes before the exit for an empty place, so the widget is also told when there is no car.
    vehicleLikesWidget->Init(car, ctx->gameContext->CurrentPlayerProfile(), Bind(this, &GarageDialog::ShowLikedBy));
    if (!car) {
        carDetails->SetText("");
        return carInfoPanelView->Hide();
    }
    // A car on the market has no line in the list, so its record speaks for it.
    const auto entry = ctx->CurrentSimpleVehicleData();
    carInfoPanelView->Init(car->carID, car->vin, entry ? entry->name : "");
    const ShopCarData model = CarModel::Get(car->carID)->shopCarData;
    carDetails->SetText(fmt::format("{}  ·  {}", Formatters::VehicleBrand(model.brand), model.year));
}

Task<> GarageDialog::ShowLikedBy() {
    vehicleLikedByWidget->Show();
    // The loading layout stands until the profiles arrive, because the argument of Init is waited
    // for before Init runs.
    vehicleLikedByWidget->ShowLoadingLayout();
    vehicleLikedByWidget->Init(co_await ctx->GetVehicleLikedByList());
}

void GarageDialog::BackButtonActions() {
    if (vehicleLikedByWidget->IsShowed())
        vehicleLikedByWidget->CloseWidget();
}

void GarageDialog::UpdateProfilePanel() {
    if (const auto profile = ctx->gameContext->CurrentPlayerProfile())
        profilePanel->Init(*profile, Bind(this, &GarageDialog::OpenUserProfile));
}

void GarageDialog::OpenUserProfile() {
    OpenDialogWithoutBackAction<UserProfileDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OnStudioSelected() {
    // The studio changes first, since the two calls below ask the current studio whether the
    // decorated garage belongs in it.
    ctx->MyGarageStudios->NextStudio();
    ReloadCustomizedGarage();
    UpdateDecorateButton();
}

void GarageDialog::GoToMap() {
    // The message depends on the context's own list, as LoadVehiclesList last filled it: with cars
    // in it the spawn must have failed or not finished, and without any the player is sent to the
    // dealer.
    if (!ctx->CurrentCarData())
        return ShowMessage(ctx->IsAnyVehicleInGarage()
                               ? "Your car could not be brought out. Choose it again in My cars."
                               : "You need a car first. The dealer has some.");
    UI().SetActiveDialog(this);
    UI().OpenSingle<SelectGameModeDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OpenCarsList() {
    selectedCarPanel->SetActive(false);
    sellCarButton->SetActive(false);
    OpenDialog<MyCarsDialog>(ctx);
}

// Opens a new dialog with the default arguments, so the car is spawned again and a choice made in
// between takes effect.
void GarageDialog::Reopen() {
    // The way back may close over a garage that has been left meanwhile.
    if (ctx->gameContext->TryGet<MyGarageContext>())
        UI().Open<GarageDialog>(ctx);
}

void GarageDialog::OpenCarShop() {
    ctx->gameContext->EnterAutoDealerState();
    Close();
}

void GarageDialog::OpenMarket() {
    OpenDialogByName("AuctionDialog", ctx->gameContext.Lock());
}

void GarageDialog::OpenMarketAt(const wire::TradeLot& lot) {
    OpenDialogByName("AuctionDialog", ctx->gameContext.Lock(), lot);
}

void GarageDialog::OpenTuningDialog() {
    // Checks the car and not its record, because DestroyVehicle clears only the car. A spawn sets
    // the record right after the car, so the next check can read it.
    if (!ctx->CurrentVehicleHolder->vehicle)
        return ShowMessage("Your car could not be brought out. Choose it again in My cars.");
    if (ctx->CurrentCarData()->inTrade)
        return ShowMessage(onTheMarket);
    Close();
    ctx->ChangeGameStateToTuning();
}

void GarageDialog::OpenRenameVehicleDialog() {
    // The hub stays open beneath. A successful rename has written the new name into the car's line
    // by the time the panel is filled again.
    UI().Open<RenameVehicleDialog>(WhenClosed(Bind(this, &GarageDialog::UpdateVehicleInfoPanel)), ctx);
}

void GarageDialog::OpenChat() {
    // The hub is not closed for the chat, the party or the clubs, so none of them needs Reopen to
    // bring it back.
    UI().SetActiveDialog(this);
    UI().Open<ChatDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OpenParty() {
    UI().SetActiveDialog(this);
    UI().Open<PartyDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OpenSocial() {
    // The hub leads back here itself, by every way out.
    OpenDialogWithoutBackAction<UISocialDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OpenClubs() {
    UI().SetActiveDialog(this);
    UI().Open<ClubsDialog>(ctx->gameContext->CreateSocialContext());
}

void GarageDialog::OpenSettingsDialog() {
    OpenDialog<SettingsDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OpenPhotoDialog() {
    if (!ctx->CurrentVehicleHolder->vehicle)
        return;
    OpenDialogWithoutBackAction<PhotoDialog>(ctx);
}

void GarageDialog::OpenSellCar() {
    // The same rule that hides the button, checked again here for the record as it is at the
    // moment of the call.
    if (!ctx->CurrentCarData() || ctx->CurrentCarData()->inTrade)
        return;
    OpenDialogWithoutBackAction<SellCarFirstDialog>(ctx);
}

} // namespace game
