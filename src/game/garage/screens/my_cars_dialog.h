#pragma once

#include "game/garage/my_garage_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// One of the player's cars, with its photograph.
class MyCarCard final : public Component {
public:
    Task<> Show(SimpleMetaVehicleData car, bool isCurrent);

    Ref<Button> button;
    Ref<UiImage> photograph;
    Ref<UiText> name;
    Ref<Node> currentBadge;
};

/// Picks the car that stands in the garage. Either way it leads back to the hub.
class MyCarsDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    void OnOpen() { FillList(); }
    void BackButtonActions() override { OpenGarageDialog(true); }

    Ref<Node> content;
    ItemTemplate<MyCarCard> cardTemplate;

private:
    Task<> FillList();
    void Choose(const VIN& vin);
    void OpenGarageDialog(bool skipSpawnVehicle);
};

} // namespace game
