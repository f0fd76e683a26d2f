#pragma once

#include "game/garage/decor/garage_customize_service.h"

namespace game {

/// Builds a decorated garage from its record, under a holder node of its own that it replaces as a whole.
class CustomizedGarageControllerBase : public Component {
public:
    virtual void Init();
    /// Starts a new, empty holder; the old one goes a moment later.
    virtual void DestroyCurrentGarageInScene();

    /// A later load, or a new holder, stops it. Records whose element the catalogue lacks are kept aside.
    Task<> LoadGarage(std::shared_ptr<GarageCustomizeStorage> garageCustomizeStorage);
    /// Under `parent`, or else the holder, at the holder's origin.
    Task<Ref<BuildingElementMeta>> LoadElement(BuildingElementAsset obj, Ref<Node> parent);
    static void LoadDefaultGarage();

    bool IsGarageLoaded() const { return isGarageLoaded; }

    std::string layerMaskName = "Default";
    std::shared_ptr<GarageCustomizeStorage> currentGarageData;
    Ref<Node> currentGarageWrapper;

protected:
    static Task<Ref<Node>> InstantiateAsync(BuildingElementAsset asset, Ref<Node> parent);

    Layer layerMaskHash = Layer::Default;
    std::shared_ptr<GarageCustomizeService> service;
    bool isGarageLoaded = false;
    int holders = 0; ///< made so far, so that a load knows when it has been overtaken
    std::vector<BuildingElement> unknownElements;
};

/// The player's own garage: shown in the garage studio, and edited by the garage editor.
class MyCustomizedGarageController final : public CustomizedGarageControllerBase {
public:
    void Init() override;

    void ShowMyGarage() const;
    void HideMyGarage() const;
    /// Until it has loaded from the server once, nothing can be saved or bought.
    Task<> LoadMyGarage();
    Task<> LoadMyGarageToEdit();

    // Editing; an error outside the edit mode.
    Task<Ref<BuildingElementMeta>> AddElement(BuildingElementAsset obj);
    Ref<BuildingElementMeta> CloneElement(BuildingElementMeta& elementToCopy);
    bool DeleteElement(const BuildingElementMeta& obj);
    /// Those that stand under the holder, in order.
    std::vector<Ref<BuildingElementMeta>> Elements() const;
    /// The record to save, with what the catalogue did not know written back unchanged.
    std::shared_ptr<GarageCustomizeStorage> BuildForSaveAndGetStorage();
    /// An error while there are changes that have not been built.
    bool IsReadyToSave() const;

    void SetDirty() { isDirty = true; }
    void ResetIsDirtyFlag() { isDirty = false; }
    void SetEditMode() { isEditMode = true; }
    bool IsDirty() const { return isDirty; }

    bool isEditMode = false;
    /// Saves that have been sent and not answered; a load waits for them, or it would show the garage before them.
    int savesUnderWay = 0;

private:
    void MustEditMode() const;

    bool isDirty = false;
};

/// Another player's garage, seen on a visit.
class CustomizedGarageController final : public CustomizedGarageControllerBase {
public:
    void Init() override;

    /// Hides the player's own meanwhile. Shows nothing for a player without a garage.
    Task<> ShowGarageOf(UID uid);
    void SwitchToMyGarage();

    Ref<MyCustomizedGarageController> myGarageController;
};

} // namespace game
