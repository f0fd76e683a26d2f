/*
 * Shows another player's garage through a profile context held for the length of the visit, with
 * the visitor's own car hidden until it ends. Leaving undoes both and reopens the hub.
 */
#include "game/garage/screens/garage_visit_dialog.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

void GarageVisitDialog::OnOpen(UID host, std::string hostName) {
    title->SetText(fmt::format("{}'s garage", hostName));
    visit = std::make_shared<ViewProfileContext>(std::move(host));
    // The host's garage, not the visitor's car.
    if (const Ref<CarSettings> car = ctx->GetPlayerVehicle())
        car->GetNode().SetActive(false);
    Visit();
}

Task<> GarageVisitDialog::Visit() {
    // This copy keeps the context alive across the wait and shows whether the visit is still the
    // same one afterwards. If the player has left, visit is null and the nodes are not touched.
    const auto current = visit;
    loading->SetActive(true);
    emptyText->GetNode().SetActive(false);
    co_await current->LoadCustomizedGarage();
    if (current != visit)
        co_return;
    loading->SetActive(false);
    const Ref<CustomizedGarageController> garage = SceneTree::Get().FindFirst<CustomizedGarageController>();
    const bool furnished = garage && garage->currentGarageWrapper && garage->currentGarageWrapper->ChildCount() > 0;
    emptyText->GetNode().SetActive(!furnished);
}

void GarageVisitDialog::BackButtonActions() {
    // Emptying visit first makes a pending load give up.
    if (const auto ended = std::exchange(visit, nullptr))
        ended->Dispose();
    if (const Ref<CarSettings> car = ctx->GetPlayerVehicle())
        car->GetNode().SetActive(true);
    Close();
    UI().Open<GarageDialog>(ctx);
}

} // namespace game
