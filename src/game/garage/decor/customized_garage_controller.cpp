/*
 * Turns a garage record into nodes under a holder node, and turns the nodes of the player's own
 * garage back into a record. LoadMyGarage and ShowGarageOf put up a fresh holder before they load,
 * and the running count of holders tells a load that resumes after an await whether it has been
 * overtaken. During editing the nodes are ahead of the record, which catches up in
 * BuildForSaveAndGetStorage. A visit hides the player's own holder and builds the other garage
 * under a second one. Init has to run before a load, since it fetches the service and the layer.
 */
#include "game/garage/decor/customized_garage_controller.h"

#include "engine/assets/assets.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/render/model.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"

namespace game {
namespace {

/// Time for a replaced holder to go, so that the new one is seen before the old one vanishes.
constexpr float holderOverlapSeconds = 0.05f;

} // namespace

void CustomizedGarageControllerBase::Init() {
    layerMaskHash = FindLayer(layerMaskName).value_or(Layer::Default);
    currentGarageData = nullptr;
    isGarageLoaded = false;
    service = Services::Get<GarageCustomizeService>();
}

// The count rises together with the new holder, so a load that noted the earlier number stops at
// its next check. From here on currentGarageWrapper means the new holder, although the old one
// still stands.
void CustomizedGarageControllerBase::DestroyCurrentGarageInScene() {
    if (currentGarageWrapper)
        currentGarageWrapper->Destroy(holderOverlapSeconds);
    ++holders;
    currentGarageWrapper = Node::Create("GarageDataWrapper", GetNode());
}

// Elements are loaded one after another, so they come to stand in the order of the record. A model
// that cannot be loaded ends the whole load with the error from InstantiateAsync.
Task<> CustomizedGarageControllerBase::LoadGarage(std::shared_ptr<GarageCustomizeStorage> garageCustomizeStorage) {
    if (!garageCustomizeStorage)
        co_return LoadDefaultGarage();
    // The record may be rebuilt while the elements arrive.
    const std::vector<BuildingElement> records = garageCustomizeStorage->elements;
    LogInfo("Garage Storage: {}", records.size());
    const int holder = holders;
    // Cleared for each load; otherwise loading the same garage twice would save its unknown
    // records twice.
    unknownElements.clear();
    for (const BuildingElement& record : records) {
        if (holder != holders)
            co_return;
        const std::optional<BuildingElementAsset> asset = DB::Get<BuildingElementsDB>().TryGet(record.id);
        if (!asset) {
            LogWarning("Can't Load Asset with {}, this ID doesn't exist in DB.", record.id);
            unknownElements.push_back(record);
            continue;
        }
        const Ref<BuildingElementMeta> meta = co_await LoadElement(*asset, currentGarageWrapper);
        if (holder != holders) {
            // The element was made for a holder that has since been replaced, so it goes at once
            // and its record is not applied.
            meta->GetNode().DestroyNow();
            co_return;
        }
        // Comes after LoadElement, which sets the id, the costs and a position at the origin and
        // would otherwise overwrite what the record brings.
        meta->Apply(record);
    }
}

// Takes its arguments by value, because the coroutine still reads them after the model has
// arrived, when a caller's own objects may be gone.
Task<Ref<BuildingElementMeta>> CustomizedGarageControllerBase::LoadElement(BuildingElementAsset obj, Ref<Node> parent) {
    if (!parent)
        parent = currentGarageWrapper;
    const Ref<Node> node = co_await InstantiateAsync(obj, parent);
    node->name = obj.id;
    node->SetLayer(layerMaskHash);
    BuildingElementMeta& meta = node->GetOrAddComponent<BuildingElementMeta>();
    meta.id = obj.id;
    meta.goldCost = obj.goldCost;
    meta.moneyCost = obj.moneyCost;
    node->SetLocalPosition({});
    co_return meta;
}

void CustomizedGarageControllerBase::LoadDefaultGarage() {
    LogInfo("Here can be loaded default garage");
}

// Throws when there is no model, so LoadElement goes on only with a node to set up.
Task<Ref<Node>> CustomizedGarageControllerBase::InstantiateAsync(BuildingElementAsset asset, Ref<Node> parent) {
    const auto model = co_await Assets::LoadAsync<Model>(asset.assetRef);
    if (!model)
        throw Error("The garage element {} could not be loaded", asset.assetRef);
    co_return model->Instantiate(parent);
}

void MyCustomizedGarageController::Init() {
    CustomizedGarageControllerBase::Init();
    isEditMode = true;
}

void MyCustomizedGarageController::ShowMyGarage() const {
    if (currentGarageWrapper)
        currentGarageWrapper->SetActive(true);
}

void MyCustomizedGarageController::HideMyGarage() const {
    if (currentGarageWrapper)
        currentGarageWrapper->SetActive(false);
}

// Two calls may overlap. If the first notes holder 1 and the second then makes holder 2, the first
// finds 1 != 2 when it resumes and returns, leaving the data and the flags to the second.
Task<> MyCustomizedGarageController::LoadMyGarage() {
    co_await WaitUntil([this] { return savesUnderWay == 0; });
    DestroyCurrentGarageInScene();
    isGarageLoaded = false;
    // Noted after DestroyCurrentGarageInScene, which raises the count; noted before it, the load
    // would take itself for overtaken.
    const int holder = holders;
    const std::shared_ptr<GarageCustomizeStorage> garage = co_await service->LoadOrCreateNew();
    if (holder != holders)
        co_return;
    currentGarageData = garage;
    co_await LoadGarage(garage);
    if (holder != holders)
        co_return;
    isDirty = false;
    isGarageLoaded = true;
}

Task<> MyCustomizedGarageController::LoadMyGarageToEdit() {
    Init();
    isEditMode = true;
    co_await LoadMyGarage();
}

void MyCustomizedGarageController::MustEditMode() const {
    if (!isEditMode)
        throw Error("Garage is not in Edit Mode, you can't save or edit it.");
}

// The garage counts as changed from the moment of the request, even if the model then fails to
// load.
Task<Ref<BuildingElementMeta>> MyCustomizedGarageController::AddElement(BuildingElementAsset obj) {
    MustEditMode();
    isDirty = true;
    co_return co_await LoadElement(std::move(obj), {});
}

// The copy becomes a sibling of the original, so Elements finds it under the holder and it is
// saved like the others.
Ref<BuildingElementMeta> MyCustomizedGarageController::CloneElement(BuildingElementMeta& elementToCopy) {
    MustEditMode();
    isDirty = true;
    Node& original = elementToCopy.GetNode();
    Node& copy = original.Clone(original.Parent());
    copy.name = original.name;
    copy.SetLayer(layerMaskHash);
    return copy.GetComponent<BuildingElementMeta>();
}

// Finds the element by its address, not its id, so that of several copies the right one goes.
// False means that it is not among the active children of the holder; the garage is marked as
// changed even then.
bool MyCustomizedGarageController::DeleteElement(const BuildingElementMeta& obj) {
    MustEditMode();
    isDirty = true;
    const auto elements = Elements();
    const auto found =
        std::ranges::find_if(elements, [&](const Ref<BuildingElementMeta>& meta) { return &*meta == &obj; });
    if (found == elements.end())
        return false;
    (*found)->GetNode().DestroyNow();
    return true;
}

// Children that are switched off are left out, and so are neither saved nor counted when the
// editor asks for room.
std::vector<Ref<BuildingElementMeta>> MyCustomizedGarageController::Elements() const {
    std::vector<Ref<BuildingElementMeta>> elements;
    if (!currentGarageWrapper)
        return elements;
    for (const Ref<Node>& child : currentGarageWrapper->Children()) {
        if (const Ref<BuildingElementMeta> meta = child->GetComponent<BuildingElementMeta>(); meta && child->IsActive())
            elements.push_back(meta);
    }
    return elements;
}

// Reads the garage from the scene and clears the dirty flag, which lets IsReadyToSave pass.
// Unknown records move to the end: a record of A, X, B with X unknown is saved as A, B, X.
std::shared_ptr<GarageCustomizeStorage> MyCustomizedGarageController::BuildForSaveAndGetStorage() {
    MustEditMode();
    const auto elements = Elements();
    LogInfo("Save Storage Garage: {}", elements.size());
    std::vector<BuildingElement> records;
    for (const Ref<BuildingElementMeta>& meta : elements)
        records.push_back(meta->ToBuildingElement());
    // Kept as they came, for a game that knows them.
    std::ranges::copy(unknownElements, std::back_inserter(records));
    if (!currentGarageData)
        currentGarageData = std::make_shared<GarageCustomizeStorage>();
    // Changes the existing record in place, so whoever shares the pointer sees the new elements
    // too.
    currentGarageData->SetBuildingElements(std::move(records));
    isDirty = false;
    return currentGarageData;
}

bool MyCustomizedGarageController::IsReadyToSave() const {
    if (isDirty)
        throw Error("GarageCustomizeStorage is Dirty, Changes not saved. Call BuildForSaveAndGetStorage method");
    return true;
}

void CustomizedGarageController::Init() {
    CustomizedGarageControllerBase::Init();
    if (!myGarageController)
        myGarageController = GetNode().GetComponent<MyCustomizedGarageController>();
}

// When no garage is found, the new holder stays empty and the player's own garage stays hidden
// until SwitchToMyGarage.
Task<> CustomizedGarageController::ShowGarageOf(UID uid) {
    myGarageController->HideMyGarage();
    DestroyCurrentGarageInScene();
    const auto garage = co_await Services::Get<OthersGarageViewService>()->TryLoad(std::move(uid));
    if (!garage)
        co_return;
    co_await LoadGarage(garage);
    currentGarageWrapper->name = "OthersGarageDataWrapper";
}

// The player's own garage was merely hidden, so it comes back without another load from the
// server.
void CustomizedGarageController::SwitchToMyGarage() {
    DestroyCurrentGarageInScene();
    myGarageController->ShowMyGarage();
}

} // namespace game
