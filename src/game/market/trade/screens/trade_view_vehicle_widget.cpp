/*
 * Shows a lot's car in 3D with a card of its owner, and lists its previous owners on request. Init
 * starts two independent loads: one creates the car and then fetches its owner's profile, the
 * other fetches the record that the owners history needs. Both carry the value of a shared
 * counter, and Init and Close raise it, so late answers for an earlier car are dropped.
 */
#include "game/market/trade/screens/trade_view_vehicle_widget.h"

#include "engine/base/log.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/profiles/social_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/core/contexts/game_context.h"
#include "game/social/profiles/screens/social_profile_dialog.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/place/car_manager.h"

namespace game {

void UITradeViewVehicleWidget::Init(VIN vin, std::shared_ptr<GameContext> gameContext, Action back) {
    ownersHistoryWidget->Hide();
    ctx = std::move(gameContext);
    onBack = std::move(back);
    // The old record goes at once, so the history button cannot open the previous car's owners.
    vehicleData.reset();
    nicknameText->SetText("");
    clubText->SetText("");
    avatarImage->sprite = theme::SpriteOf(Icon::AccountCircle);
    const int load = ++loads;
    ShowCar(vin, load);
    LoadRecord(std::move(vin), load);
}

Task<> UITradeViewVehicleWidget::ShowCar(VIN vin, int load) {
    loadingPanel->SetActive(true);
    std::shared_ptr<VehicleData> record;
    try {
        if (CarManager::ins) {
            CarManager::ins->Init();
            record = (co_await CarManager::ins->CreateVehicleForPreviewAsync(vin)).data;
        }
    } catch (const ObjectDestroyed&) {
        // The view itself may be gone, so this must end the coroutine rather than be logged and
        // followed by code that touches its fields.
        throw;
    } catch (const std::exception& e) {
        LogError("ERROR : {}", e.what());
    }
    // A newer load owns the spinner by now, so it is left alone.
    if (load != loads)
        co_return;
    loadingPanel->SetActive(false);
    if (record)
        co_await ShowOwner(record->uid, load);
}

Task<> UITradeViewVehicleWidget::LoadRecord(VIN vin, int load) {
    auto record = co_await Services::Get<VehicleService>()->GetOtherVehicle(vin);
    if (load == loads)
        vehicleData = std::move(record);
}

Task<> UITradeViewVehicleWidget::ShowOwner(UID owner, int load) {
    const std::shared_ptr<SocialProfile> profile = co_await LoadProfile(owner);
    if (!profile || load != loads)
        co_return;
    const auto picture = profile->GetSpriteAvatar();
    // The default icon stands in for an owner without a picture.
    avatarImage->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
    nicknameText->SetText(profile->nick);
    clubText->SetText(profile->club);
}

void UITradeViewVehicleWidget::ShowVehicleInfo() {
    if (vehicleData)
        ownersHistoryWidget->Init(vehicleData, ctx);
}

// Back closes the history first. False tells the caller to close this view itself.
bool UITradeViewVehicleWidget::BackButtonActions() {
    if (!ownersHistoryWidget->IsShowed())
        return false;
    ownersHistoryWidget->Hide();
    return true;
}

void UITradeViewVehicleWidget::Back() {
    if (onBack)
        onBack();
}

void UITradeViewVehicleWidget::Close() {
    // Loads still under way become stale here, so a car or profile that arrives later changes
    // nothing on the hidden view.
    ++loads;
    ownersHistoryWidget->Hide();
    GetNode().SetActive(false);
    if (CarManager::ins)
        CarManager::ins->Uninitialize();
}

} // namespace game
