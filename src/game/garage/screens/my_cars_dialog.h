#pragma once

#include "game/garage/my_garage_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// One of the player's cars, as a photograph pinned up a little askew.
class MyCarListItemView final : public Component {
public:
    static void Layout(MyCarListItemView& row);

    /// Without a picture it shows that one is on its way. An empty name shows the model's.
    void Init(int number, const std::string& vehicleName, const std::string& carId, std::shared_ptr<Texture> carSprite,
              Action onSelect);
    void SetCarImage(std::shared_ptr<Texture> carSprite) const;
    void SelectCar() const;
    void RandomizePhotoCardRotation() const;

    Ref<Node> loadingAnimation;
    Ref<UiImage> carImage;
    Ref<Node> photocard;
    Ref<Node> CarNumberBackground;
    Ref<UiText> carNumberText;
    Ref<UiText> carNameText;

private:
    Action onSelectAction;
};

/// Picks the car that stands in the garage. Choosing one closes it.
class MyCarsDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    void OnOpen() { SpawnMyCars(); }

    Task<> SpawnMyCars();
    void SelectCar(std::shared_ptr<SimpleMetaVehicleData> car);
    /// The photograph the garage took of it, if there is one.
    static std::shared_ptr<Texture> GetDefaultCarSprite(const VIN& vin);

    ItemTemplate<MyCarListItemView> carListItemTemplate;
    Ref<Node> content;
    Ref<Node> firstSelected;
};

} // namespace game
