#pragma once

#include "game/core/contexts/game_context.h"
#include "game/garage/decor/customized_garage_controller.h"
#include "game/ui/undo/undo_redo_system.h"

namespace game {

class AccessoriesGizmos;
class CarSettings;
class GarageCameraController;
class MyGarageContext;

/// One visit to the garage editor, shared by its three screens (the editor, the catalogue and the cart), which
/// replace one another. It edits the player's own garage where it stands, keeps a cart line for each element added
/// during the visit, and ends either in a free save, when nothing is new, or in a purchase of the new ones.
class GarageEditCustomizeContext final : public IContext {
public:
    static constexpr int historySize = 20;
    /// How far one step of the keys or the pad moves or turns the element.
    static constexpr float nudgeMetres = 0.25f;
    static constexpr float nudgeDegrees = 15;
    /// Between the car's side and a new element that nothing selected placed.
    static constexpr float elementClearance = 1.5f;

    explicit GarageEditCustomizeContext(std::shared_ptr<MyGarageContext> myGarageContext);

    /// Rebuilds the own garage from the server for editing. Nothing is saved or bought before it has ended.
    Task<> InitToEdit();
    bool IsInitialized() const { return isInitialized; }

    /// Places it where the selection stands, or else on the floor beside the car, and selects it. A model that cannot
    /// be loaded adds no line.
    Task<> SelectAddNewElement(BuildingElementAsset asset);
    void SetSelectedElement(BuildingElementMeta& element);
    void SetCameraTarget(const BuildingElementMeta& element) const;
    void DeselectElement();
    void ResetCameraTargetToDefault() const;
    /// A copy on top of the selected element, which stays selected; the camera turns to the copy.
    void CopySelectedElement();
    Task<> DeleteSelectedElement();
    /// One step of the selected element, across (x), up (y) and away (z) as the camera looks, or about the vertical,
    /// as one entry of the history.
    void NudgeSelected(Vec3 metres, float degrees = 0);
    /// Whether the garage has room for one more.
    bool CanAddElement() const;

    void AddToCart(const std::string& elementID);
    void DeleteFromCart(const std::string& elementID);
    bool IsCartEmpty() const { return Cart.IsEmpty(); }

    /// Needs an empty cart. False when the server did not take it, and then the garage stays as the server has it.
    Task<bool> SaveWithEmptyCart();
    /// The cart priced and signed by the server; none when it could not be asked, and the cart keeps its lines.
    Task<std::optional<ShopCartGeneral>> PrepareShopCart();
    /// Needs a signed cart. Ignored while a purchase is under way, so that a second press buys nothing.
    Task<bool> BuyAndSaveStorage();
    bool IsBuying() const { return isBuying; }

    bool IsVehicleHidden() const;
    void HideVehicle() const;
    void ShowVehicle() const;
    void ExitEditMode() const;

    const BuildingElementsDB& Catalogue;
    const Ref<MyCustomizedGarageController> Controller;
    const Ref<AccessoriesGizmos> Gizmos;
    const Ref<GarageCameraController> garageCamera;
    const std::shared_ptr<MyGarageContext> MyGarage;
    const std::shared_ptr<GarageCustomizeService> Service;
    const std::shared_ptr<UndoRedoSystem> History;
    const Ref<CarSettings> VehicleInGarage;
    ShopCartGeneral Cart = GarageElementsCart();
    Ref<BuildingElementMeta> SelectedSpawnedElement;

private:
    static void Log(std::string_view message);
    Vec3 BesideTheCar(Vec3 origin) const;

    bool isInitialized = false;
    bool isBuying = false;
};

} // namespace game
