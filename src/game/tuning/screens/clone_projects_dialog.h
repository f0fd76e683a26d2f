#pragma once

#include "game/tuning/clone_project.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace game {

class CloneProjectsDialog;

/// One of the player's other cars. Only a build that the player made can be chosen.
class MyCarItemForClone final : public Component {
public:
    static void Layout(MyCarItemForClone& row);

    /// Asks for the car's record to know whose build it is; until then it cannot be chosen.
    Task<> Init(std::shared_ptr<SimpleMetaVehicleData> carSimpleData, Ref<CloneProjectsDialog> dialog);
    void SelectCar();

    Ref<UiImage> carImage;
    Ref<UiText> carNameText;
    Ref<Node> cantClone;
    Ref<Node> loadingAnimation;

private:
    bool canClone = false;
    std::shared_ptr<VehicleData> record;
    Ref<CloneProjectsDialog> dialog;
};

/// Takes the decals or the accessories, or both, of another of the player's cars onto this one. The studio's cart
/// then has a line for each group that came.
class CloneProjectsDialog final : public BaseTuningDialog {
public:
    void OnOpen();

    void CloneDecals(bool on) { project.decals = on; }
    void CloneAccessories(bool on) { project.accessories = on; }
    void SelectCar(const VehicleData& carData);

    Ref<engine::Toggle> checkDecals;
    Ref<engine::Toggle> checkAccessories;
    Ref<Node> content;
    Ref<Node> emptyList;
    ItemTemplate<MyCarItemForClone> templateCar;

private:
    Task<> FillList();

    CloneProject project;
};

} // namespace game
