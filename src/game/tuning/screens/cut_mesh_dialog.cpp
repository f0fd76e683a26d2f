/*
 * Edits a list of box cuts on the car, one selected at a time. The selected cut is shown as a box
 * node under the car, and that node is the working copy of its pose: gizmo moves and history steps
 * change the box, SaveCurrentChanged writes it back to the cut, and ApplyCut passes the whole list
 * on for preview. Selecting a cut runs the same path through the layer panel's callback, so the
 * box and the index must be in place before the panel is set.
 */
#include "game/tuning/screens/cut_mesh_dialog.h"

#include "engine/base/log.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/overlay_lines.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

const Color outlineColor{1, 0.78f, 0.3f, 1};
const Color faceColor{1, 0.78f, 0.3f, 0.35f};

/// A unit cube with a face of its own on each side, so that each side shades flat.
MeshData Cube() {
    MeshData cube;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            Vec3 normal(0);
            normal[axis] = side * 2;
            Vec3 u(0), v(0);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            // Swapping u and v keeps u cross v pointing along the outward normal, so both sides of
            // an axis wind the same way seen from outside.
            if (side < 0)
                std::swap(u, v);
            // Four new corners per side make 24 in all, and this side's quad starts at the count
            // so far: 0, 4, 8 and on to 20.
            const auto first = static_cast<uint32_t>(cube.positions.size());
            for (const Vec3 corner : {-u - v, u - v, u + v, -u + v}) {
                cube.positions.push_back(normal / 2.0f + corner);
                cube.normals.push_back(normal);
            }
            cube.AddQuad(first, first + 1, first + 2, first + 3);
        }
    }
    return cube;
}

} // namespace

const std::vector<std::pair<CarLayers, std::string>>& CutLayersPanel::Offered() {
    using enum CarLayers;
    // A switch is tied to its group by position alone, so the order here must match the order in
    // which the switches are built.
    static const std::vector<std::pair<CarLayers, std::string>> offered = {
        {BODY, "Body"},         {BODY_2, "Trim panels"}, {GLASS, "Glass"},    {ADDITIONAL_GLASS, "Lamp glass"},
        {INTERIOR, "Interior"}, {CHROME, "Chrome"},      {ALUMINUM, "Metal"},
    };
    return offered;
}

void CutLayersPanel::Init(Callback<CarLayers> onChanged) {
    OnChanged = std::move(onChanged);
}

// The switches are set silently so that the callback comes once with the full mask, not once per
// switch with a half-set one.
void CutLayersPanel::SetSelectedLayers(CarLayers layers) {
    for (size_t i = 0; i < switches.size(); ++i)
        switches[i]->SetOnSilently(HasFlag(layers, Offered()[i].first));
    if (OnChanged)
        OnChanged(layers);
}

CarLayers CutLayersPanel::Selected() const {
    CarLayers layers{};
    for (size_t i = 0; i < switches.size(); ++i)
        if (switches[i]->IsOn())
            layers = layers | Offered()[i].first;
    return layers;
}

void CutLayersPanel::OnSwitched(bool) {
    if (OnChanged)
        OnChanged(Selected());
}

void CutBoxOutline::Awake() {
    lines = GetNode().AddComponent<OverlayLines>();
}

void CutBoxOutline::LateUpdate() {
    // The lines are in world space and do not follow the node, so they are rebuilt from its
    // current pose every frame.
    lines->Clear();
    const Mat4 pose = GetNode().WorldMatrix();
    // Bits 0, 1 and 2 pick the x, y and z side: 5 is binary 101 and gives (0.5, -0.5, 0.5). Taking
    // an edge only from the corner whose bit is clear draws each of the 12 edges once.
    const auto corner = [&](int bits) {
        return TransformPoint(pose, Vec3(bits & 1, (bits >> 1) & 1, (bits >> 2) & 1) - Vec3(0.5f));
    };
    // Each edge joins two corners that differ in one bit.
    for (int bits = 0; bits < 8; ++bits)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(bits & bit))
                lines->AddLine(corner(bits), corner(bits | bit), outlineColor);
}

void CutMeshDialog::OnOpen() {
    CarTuningData& build = *ctx->CurrentVehicleData->tuning;
    // This copies the pointers, not the cuts. Pose and layer edits therefore reach the build's own
    // cut objects, while adding and removing change this dialog's list, which ApplyCut passes on.
    carCutOperationsList = build.cutOperations.value_or(std::vector<std::shared_ptr<CutOperation>>{});
    // The callback and the history must exist before the refresh below, which selects a cut and
    // uses both.
    layerPanel->Init(Bind(this, &CutMeshDialog::OnChangedLayers));
    undoRedoSystem = std::make_shared<UndoRedoSystem>(20);
    placing.Init(undoRedoSystem);
    RefreshOptionsDropdown();
}

// Rebuilds the options from the list and selects the last one. After an addition that is the new
// cut; after removing cut 0 of three, the others become 0 and 1, and 1 is selected.
void CutMeshDialog::RefreshOptionsDropdown() {
    std::vector<CutDropdownOption> options;
    for (size_t n = 0; n < carCutOperationsList.size(); ++n) {
        CutDropdownOption option;
        option.text = fmt::format("BOX CUT OPERATION {0}", n);
        option.value = static_cast<int>(n);
        option.operation = carCutOperationsList[n];
        options.push_back(std::move(option));
    }
    const bool any = !options.empty();
    cutDropdown->Init(options);
    if (!any) {
        DestroySelection();
        addNew->Select();
    } else {
        cutDropdown->SelectByIndex(cutDropdown->Count() - 1, false);
        OnSelectedIndex(cutDropdown->OptionAt(cutDropdown->Count() - 1));
    }
    editPanel->SetActive(any);
    toolsPanel->SetActive(any);
    emptyHint->SetActive(!any);
    cutDropdown->GetNode().SetActive(any);
}

// The old box goes first, so that its gizmo subscription ends before the new one begins.
void CutMeshDialog::OnSelectedIndex(const IDropdownOption& option) {
    DestroySelection();
    selectedIndex = option.index;
    const CutOperation& cut = *option.As<CutDropdownOption>().operation;
    CreateBoxPrimitive(cut);
    if (AccessoriesGizmos::ins) {
        AccessoriesGizmos::ins->SetTarget(*selectedPrimitive, undoRedoSystem);
        AccessoriesGizmos::ins->SetIsEditing(true);
        AccessoriesGizmos::ins->onEndMoving.Subscribe(Bind(this, &CutMeshDialog::SelectedPrimitiveChanged));
    }
    // Saves the cut from its box and shows it at once.
    layerPanel->SetSelectedLayers(cut.layers);
}

// The box is a child of the car, so a cut's pose is in the car's own space, and as the cube has
// sides of 1, the scale is the size of the cut.
void CutMeshDialog::CreateBoxPrimitive(const CutOperation& cut) {
    Node& box = ctx->CurrentVehicle->GetNode().AddChild("CutSelectionBox");
    box.SetLocalPosition(cut.position);
    box.SetLocalEulerAngles(cut.rotation);
    box.SetLocalScale(cut.scale);
    box.AddComponent<CutBoxOutline>();
    // The edges show through the car, which alone makes a box buried in it look as if it lay on the door. The faces
    // are hidden by the car where it covers them, so what shows of them is what stands out of the car.
    static const Material faces{.look = Look::Unlit, .color = faceColor, .blend = Blend::Alpha, .doubleSided = true};
    box.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Cube()), faces.Copy()).castsShadow = false;
    selectedPrimitive = box;
}

// Back and the closing of the dialog both call this. Emptying the reference lets it run again with
// no box left.
void CutMeshDialog::DestroySelection() {
    if (AccessoriesGizmos::ins) {
        AccessoriesGizmos::ins->onEndMoving.Unsubscribe(Bind(this, &CutMeshDialog::SelectedPrimitiveChanged));
        AccessoriesGizmos::ins->RemoveTarget();
    }
    if (selectedPrimitive)
        selectedPrimitive->Destroy();
    selectedPrimitive = {};
}

// Runs for a flipped switch and also when a cut is selected. The layers are stored here, as
// SaveCurrentChanged handles the pose alone.
void CutMeshDialog::OnChangedLayers(CarLayers layers) {
    if (selectedIndex >= 0 && selectedIndex < std::ssize(carCutOperationsList))
        carCutOperationsList[selectedIndex]->layers = layers;
    SaveCurrentChanged();
    ApplyCut();
}

void CutMeshDialog::SelectedPrimitiveChanged() {
    SaveCurrentChanged();
    ApplyCut();
}

void CutMeshDialog::SaveCurrentChanged() {
    if (!selectedPrimitive || selectedIndex < 0 || selectedIndex >= std::ssize(carCutOperationsList))
        return LogInfo("NO SELECTED PRIMITIVE OR SELECTED OPTION IS NULL ");
    CutOperation& cut = *carCutOperationsList[selectedIndex];
    const Node& box = *selectedPrimitive;
    cut.position = box.LocalPosition();
    cut.rotation = box.LocalEulerAngles();
    cut.scale = box.LocalScale();
    // Remembering the pose just written stops Update from taking it for a new change on the next
    // frame.
    saved = {box.LocalPosition(), box.LocalRotation(), box.LocalScale()};
}

void CutMeshDialog::Update() {
    // A step back or forth through the history, by its buttons or by Ctrl Z, moves the box without ending a drag.
    if (!selectedPrimitive || (AccessoriesGizmos::ins && AccessoriesGizmos::ins->IsTransforming()))
        return;
    const Node& box = *selectedPrimitive;
    if (SavedPose{box.LocalPosition(), box.LocalRotation(), box.LocalScale()} != saved)
        SelectedPrimitiveChanged();
}

void CutMeshDialog::ApplyCut() {
    ctx->ApplyPreviewCutMeshOperations(carCutOperationsList);
}

void CutMeshDialog::AddNewCut() {
    // The check comes before the addition, so the tenth cut is accepted and the eleventh refused.
    if (carCutOperationsList.size() >= maxCuts)
        return UIBaseElement::ShowErrorMessage("You exceed the limit of cuts, can't add more sorry :( ");
    carCutOperationsList.push_back(std::make_shared<CutOperation>(CutOperation{{}, {}, Vec3(1), CutShape::BOX}));
    RefreshOptionsDropdown();
}

void CutMeshDialog::RemoveCurrentCut() {
    if (selectedIndex < 0 || selectedIndex >= std::ssize(carCutOperationsList))
        return;
    carCutOperationsList.erase(carCutOperationsList.begin() + selectedIndex);
    // The old index would now name the following cut or lie past the end, so nothing counts as
    // selected until the refresh picks one.
    selectedIndex = -1;
    // The removed cut's hole closes: selecting the next one shows the car with the rest, and with none left it is
    // shown whole.
    RefreshOptionsDropdown();
    if (carCutOperationsList.empty())
        ApplyCut();
}

void CutMeshDialog::BackButtonActions() {
    // The pose is read from the box, so it has to be saved before DestroySelection takes the box
    // away.
    SaveCurrentChanged();
    ApplyCut();
    DestroySelection();
    BaseTuningDialog::BackButtonActions();
}

void CutMeshDialog::OnDialogClose() {
    DestroySelection();
    BaseTuningDialog::OnDialogClose();
}

} // namespace game
