#pragma once

#include "game/core/records/build/cut_operation.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/tuning/screens/placing_tools.h"
#include "game/ui/controls/quarlen_dropdown.h"

namespace game {

/// A cut in the list of the cut screen.
struct CutDropdownOption : QuarlenDropdownOption {
    std::shared_ptr<CutOperation> operation;
};

/// Which of the car's mesh groups the selected cut goes through, one switch each.
class CutLayersPanel final : public Component {
public:
    static void Layout(CutLayersPanel& panel);

    void Init(Callback<CarLayers> onChanged);
    /// Switches exactly those on, then tells the callback.
    void SetSelectedLayers(CarLayers layers);
    CarLayers Selected() const;
    void SetActive(bool on) { GetNode().SetActive(on); }

    /// The groups offered, in the order of the switches.
    static const std::vector<std::pair<CarLayers, std::string>>& Offered();

    std::vector<Ref<engine::Toggle>> switches;

private:
    void OnSwitched(bool);

    Callback<CarLayers> OnChanged;
};

/// Draws the edges of a unit cube on its node, so that the player sees the box of the cut being placed.
class CutBoxOutline final : public Component {
private:
    void Awake() override;
    void LateUpdate() override;

    Ref<OverlayLines> lines;
};

/// Boxes cut through chosen parts of the car, to open a roof or a door. Each is placed with the gizmo; the car
/// shows the result at the end of every move and every change of parts.
class CutMeshDialog final : public BaseTuningDialog {
public:
    static constexpr size_t maxCuts = 10;

    void OnOpen();
    void BackButtonActions() override;

    void AddNewCut();
    void RemoveCurrentCut();
    void OnSelectedIndex(const IDropdownOption& option);
    void OnChangedLayers(CarLayers layers);
    /// At the end of a gizmo move, or of a step back or forth through its history.
    void SelectedPrimitiveChanged();
    void SaveCurrentChanged();
    void ApplyCut();
    void RefreshOptionsDropdown();

    Ref<QuarlenDropdown> cutDropdown;
    Ref<CutLayersPanel> layerPanel;
    Ref<Node> editPanel;
    Ref<Node> toolsPanel; ///< the gizmo's, shown with the edit panel
    Ref<Node> emptyHint;  ///< in place of the list while there is no cut
    Ref<engine::Button> addNew;
    PlacingTools placing;
    std::vector<std::shared_ptr<CutOperation>> carCutOperationsList;
    int selectedIndex = -1;
    Ref<Node> selectedPrimitive;

private:
    /// The box's pose when the cut last took it
    struct SavedPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool operator==(const SavedPose&) const = default;
    };

    void Update() override;
    void OnDialogClose() override;
    void DestroySelection();
    void CreateBoxPrimitive(const CutOperation& cut);

    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    SavedPose saved;
};

} // namespace game
