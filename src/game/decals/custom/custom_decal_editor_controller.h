#pragma once

#include "game/decals/custom/custom_decal_layers.h"
#include "game/decals/custom/custom_decal_previewer.h"
#include "game/decals/editing/touch_gizmos.h"

namespace game {

class GarageCameraManager;

/// Composes a picture from catalogue pictures laid over each other as numbered layers, each moved, turned and sized
/// with the fingers, recoloured and put in front of or behind the others. The composition lives only as long as
/// this: nothing is written into the car's build. While it lives, the garage's camera is off.
class CustomDecalEditorController {
public:
    using Layer = std::shared_ptr<CustomDecalTransform>;

    CustomDecalEditorController(Ref<GarageCameraManager> camera, const DecalsDB& db);
    ~CustomDecalEditorController();
    CustomDecalEditorController(const CustomDecalEditorController&) = delete;
    CustomDecalEditorController& operator=(const CustomDecalEditorController&) = delete;

    /// Not selected.
    Layer AddDecalByID(int id);
    /// Of the selected layer; none without one.
    Layer CopySelectedDecal();
    void DeleteSelected();
    void SelectDecal(Layer layer);
    void ChangeSelectedDecalColor(Color color) const;
    void ChangeDecalLayer(bool up) const;
    /// The selected layer, by steps across the view, degrees anticlockwise and a factor of its size.
    void NudgeSelected(Vec2 move, float turn, float grow);
    /// Once a frame while the editor is shown.
    void LateUpdate();
    /// Throws the composition away and gives the garage its camera back.
    void Exit();

    const std::vector<Layer>& AllDecals() const { return decals; }
    const Layer& Selected() const { return selected; }
    TouchGizmos& Gizmos() { return touchGizmos; }
    const CustomDecalEditorPreviewer& Previewer() const { return previewer; }

    /// Filled by the manipulator, a step for each gesture.
    const std::shared_ptr<UndoRedoSystem> undoRedoSystem = std::make_shared<UndoRedoSystem>(20);
    std::optional<PivotWrapper> SelectedWrapper;

private:
    void ReapplyIndexes() const;

    CustomDecalEditorPreviewer previewer;
    Ref<GarageCameraManager> camera;
    CustomDecalFactory factory;
    std::vector<Layer> decals;
    Layer selected;
    TouchGizmos touchGizmos{undoRedoSystem, false};
    bool exited = false;
};

} // namespace game
