/*
 * Runs the garage editor: it passes edits to the controller, keeps the cart in step with them, and
 * moves the gizmo and the camera along with the selection. InitToEdit comes first, because saving
 * and buying return false until it has ended. Adding or copying an element also adds a cart line,
 * so a visit ends in SaveWithEmptyCart when the cart is empty, or else in PrepareShopCart followed
 * by BuyAndSaveStorage. Moves and turns go into the undo history, which copying and deleting
 * clear.
 */
#include "game/garage/decor/garage_edit_customize_context.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"
#include "game/api/status/rich_presence_service.h"
#include "game/core/registry/db.h"
#include "game/garage/my_garage_context.h"
#include "game/ui/undo/pose_actions.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/garage_camera_controller.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "wire/storage/decorated_garage.h"

namespace game {

// Members are initialised in the order the class declares them. Controller reads the parameter and
// so has to stay above MyGarage, which moves it away; VehicleInGarage reads MyGarage and has to
// stay below it.
GarageEditCustomizeContext::GarageEditCustomizeContext(std::shared_ptr<game::MyGarageContext> myGarageContext)
    : IContext(*myGarageContext->gameContext),
      Catalogue(DB::Get<BuildingElementsDB>()),
      Controller(myGarageContext->MyCustomizedGarage),
      Gizmos(AccessoriesGizmos::ins),
      garageCamera(SceneTree::Get().FindFirst<GarageCameraController>()),
      MyGarage(std::move(myGarageContext)),
      Service(Services::Get<GarageCustomizeService>()),
      History(std::make_shared<UndoRedoSystem>(historySize)),
      VehicleInGarage(MyGarage->GetPlayerVehicle()) {
    Services::Get<RichPresenceService>()->SetMyStatusCustomizeGarage();
}

// If the load throws, isInitialized stays false, and a garage that is half built cannot be saved
// over the stored one.
Task<> GarageEditCustomizeContext::InitToEdit() {
    isInitialized = false;
    co_await Controller->LoadMyGarageToEdit();
    isInitialized = true;
}

// The cart line comes after the element stands, so an error from AddElement leaves the cart as it
// was. With neither a selection nor a car, the element stays at the holder's origin.
Task<> GarageEditCustomizeContext::SelectAddNewElement(BuildingElementAsset asset) {
    const Ref<BuildingElementMeta> meta = co_await Controller->AddElement(asset);
    if (!meta) {
        Log("Can't add element, it's was not spawned");
        co_return;
    }
    if (SelectedSpawnedElement)
        meta->GetNode().SetPosition(SelectedSpawnedElement->GetNode().Position());
    else if (VehicleInGarage)
        meta->GetNode().SetPosition(BesideTheCar(meta->GetNode().Position()));
    AddToCart(asset.id);
    SetSelectedElement(*meta);
}

Vec3 GarageEditCustomizeContext::BesideTheCar(Vec3 origin) const {
    // The holder's origin is where the car stands, and an element there is lost inside it: on the floor to the car's
    // right, clear of its body, it is seen at once and can be moved from there.
    const Node& car = VehicleInGarage->GetNode();
    // Flattened to the floor and brought back to length 1, so that a car standing on a slope does
    // not shorten the distance.
    const Vec3 right = glm::normalize(Vec3(car.Right().x, 0, car.Right().z));
    const Vec3 half = VehicleInGarage->vehicleBound.Extents(); // a car is longer than it is wide
    // The smaller half is the half width, whichever axis the car's length lies on. With halves of
    // 0.9 and 2.3 the element stands 0.9 + 1.5 = 2.4 metres from the car's position.
    const Vec3 beside = car.Position() + right * (std::min(half.x, half.z) + elementClearance);
    // The height is the element's own, not the car's, whose position may lie above the floor.
    return {beside.x, origin.y, beside.z};
}

void GarageEditCustomizeContext::SetSelectedElement(BuildingElementMeta& element) {
    if (Gizmos) {
        Gizmos->SetIsEditing(true);
        // The gizmo is handed the same history that NudgeSelected writes to, so there is one list
        // of steps to undo.
        Gizmos->SetTarget(element.GetNode(), History);
    }
    SelectedSpawnedElement = element;
    SetCameraTarget(element);
}

void GarageEditCustomizeContext::SetCameraTarget(const BuildingElementMeta& element) const {
    if (garageCamera)
        garageCamera->SetOrbitTarget(element.GetNode());
}

// Leaves the history alone, unlike DeleteSelectedElement, since the element still exists and its
// steps can still be undone.
void GarageEditCustomizeContext::DeselectElement() {
    if (Gizmos)
        Gizmos->RemoveTarget();
    SelectedSpawnedElement = {};
    ResetCameraTargetToDefault();
}

void GarageEditCustomizeContext::ResetCameraTargetToDefault() const {
    if (garageCamera)
        garageCamera->SetDefaultOrbitTarget();
}

// Does nothing without a selection or when the garage is full. The copy costs as much as a new
// element, hence its own cart line.
void GarageEditCustomizeContext::CopySelectedElement() {
    if (!SelectedSpawnedElement || !CanAddElement())
        return;
    History->ClearHistory();
    const Ref<BuildingElementMeta> copied = Controller->CloneElement(*SelectedSpawnedElement);
    AddToCart(copied->id);
    SetCameraTarget(*copied);
}

Task<> GarageEditCustomizeContext::DeleteSelectedElement() {
    if (!SelectedSpawnedElement)
        co_return;
    // Copied first, because the element and its id are gone after DeleteElement.
    const std::string id = SelectedSpawnedElement->id;
    Controller->DeleteElement(*SelectedSpawnedElement);
    // The cart knows ids, not single elements. Of a saved chair and a new one with the same id,
    // deleting either takes from the same cart line.
    DeleteFromCart(id);
    co_await NextFrame();
    // The steps refer to the nodes they moved, and the deleted node may be among them.
    History->ClearHistory();
    SelectedSpawnedElement = {};
    if (Gizmos)
        Gizmos->RemoveTarget();
    ResetCameraTargetToDefault();
}

// Moves first and turns second, and collects both so that a single undo takes back the whole
// nudge. Zero metres and zero degrees leave no entry.
void GarageEditCustomizeContext::NudgeSelected(Vec3 metres, float degrees) {
    if (!SelectedSpawnedElement)
        return;
    Node& node = SelectedSpawnedElement->GetNode();
    std::vector<std::unique_ptr<IUndoableAction>> steps;
    if (metres != Vec3()) {
        // Across and away as the camera sees the floor, so that a step goes where its arrow points.
        Vec3 away = garageCamera ? garageCamera->GetNode().Forward() : axis::forward;
        away.y = 0;
        // A camera that looks straight down has almost no forward left on the floor; dividing by
        // that length would give a wild direction, so the fixed axis stands in.
        away = glm::length(away) > 0.01f ? Normalized(away) : axis::forward;
        // Follows from the order of the cross product: with up (0, 1, 0) and away (1, 0, 0),
        // across is (0, 0, -1), and metres of (0.25, 0, 0) move the element by -0.25 along z.
        const Vec3 across = glm::cross(axis::up, away);
        const Vec3 before = node.Position();
        node.SetPosition(before + across * metres.x + axis::up * metres.y + away * metres.z);
        steps.push_back(std::make_unique<ChangePositionAction>(node, before, node.Position()));
    }
    if (degrees != 0) {
        const Quat before = node.Rotation();
        // The turn is multiplied from the left, so a tilted element turns about the vertical and
        // not about its own leaning axis.
        node.SetRotation(AngleAxis(degrees, axis::up) * before);
        steps.push_back(std::make_unique<ChangeRotationAction>(node, before, node.Rotation()));
    }
    if (!steps.empty())
        History->PerformAction(std::make_unique<ChangeCompositionAction>(std::move(steps)));
}

bool GarageEditCustomizeContext::CanAddElement() const {
    return Controller->Elements().size() < wire::mostGarageElements;
}

void GarageEditCustomizeContext::AddToCart(const std::string& elementID) {
    Cart.AddProductItem({elementID, BuildingElementsDB::ID, std::nullopt});
}

void GarageEditCustomizeContext::DeleteFromCart(const std::string& elementID) {
    Cart.DeleteProduct(elementID, BuildingElementsDB::ID);
}

// Refuses a cart with lines, since this way of saving takes no payment for new elements.
Task<bool> GarageEditCustomizeContext::SaveWithEmptyCart() {
    if (Cart.IsNotEmpty())
        throw Error("You can't execute this method SaveWithEmptyCart with not empty Cart.");
    if (!isInitialized)
        co_return false;
    ResetCameraTargetToDefault();
    // Held in a local, so that the count can be lowered after the answer without going through
    // this context again.
    const auto controller = Controller;
    controller->BuildForSaveAndGetStorage();
    // The hub rebuilds the garage from the server as soon as it shows, and waits for this first.
    ++controller->savesUnderWay;
    const bool saved = (co_await Service->Save()).success;
    // Lowered whether or not the server took the save; LoadMyGarage goes on once the count is back
    // to 0.
    --controller->savesUnderWay;
    co_return saved;
}

Task<std::optional<ShopCartGeneral>> GarageEditCustomizeContext::PrepareShopCart() {
    const std::optional<ShopCartGeneral> priced = co_await Service->PrepareAndCalculate(Cart);
    if (!priced) {
        Log("Something wrong with calculate Cart");
        co_return std::nullopt;
    }
    // The signed cart replaces the local one, because BuyAndSaveStorage rejects a cart without a
    // signature.
    Cart = *priced;
    co_return priced;
}

Task<bool> GarageEditCustomizeContext::BuyAndSaveStorage() {
    if (isBuying || !isInitialized)
        co_return false;
    if (Cart.IsNotSigned())
        throw Error("Can't process buy: Cart is not signed, call Services.Get<PriceService>().CalculateShopCart(Cart) "
                    "first.");
    // Set before the first await, so a second call made while the server is busy finds it and
    // returns false.
    isBuying = true;
    // Has to come before IsReadyToSave, which throws as long as the garage is marked as changed.
    const auto garage = Controller->BuildForSaveAndGetStorage();
    Controller->IsReadyToSave();
    const GarageCustomizeService::Purchase purchase = co_await Service->BuyAndSave(Cart, garage);
    isBuying = false;
    // After a purchase that fails, the cart keeps its lines and its signature.
    if (purchase.ok && purchase.cart)
        Cart = *purchase.cart;
    co_return purchase.ok;
}

// No vehicle at all counts as hidden.
bool GarageEditCustomizeContext::IsVehicleHidden() const {
    return !VehicleInGarage || VehicleInGarage->IsHiddenInGarage();
}

void GarageEditCustomizeContext::HideVehicle() const {
    if (VehicleInGarage)
        VehicleInGarage->GetNode().SetActive(false);
}

void GarageEditCustomizeContext::ShowVehicle() const {
    if (VehicleInGarage)
        VehicleInGarage->GetNode().SetActive(true);
}

// Lets go of the camera and the gizmo and saves nothing; the cart and the selection stay as they
// are.
void GarageEditCustomizeContext::ExitEditMode() const {
    ResetCameraTargetToDefault();
    if (Gizmos) {
        Gizmos->SetIsEditing(false);
        Gizmos->RemoveTarget();
    }
}

void GarageEditCustomizeContext::Log(std::string_view message) {
    LogInfo("GarageCustomizeContext: {}", message);
}

} // namespace game
