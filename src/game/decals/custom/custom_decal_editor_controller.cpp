/*
 * Keeps an ordered list of decal layers and one selection, and turns the editor's commands into
 * calls on them. New layers come from the factory, which hangs them under the previewer's root
 * node, so the previewer has to be constructed before the factory. Adding, copying and deleting
 * renumber the layers by their place in the list. Exit takes the scene down and is also what the
 * destructor runs.
 */
#include "game/decals/custom/custom_decal_editor_controller.h"

#include "game/world/cameras/garage_camera_manager.h"

namespace game {

CustomDecalEditorController::CustomDecalEditorController(Ref<GarageCameraManager> garageCamera, const DecalsDB& db)
    : camera(std::move(garageCamera)), factory(db, previewer.ParentForDecals()) {
    if (camera)
        camera->GetNode().SetActive(false);
}

CustomDecalEditorController::~CustomDecalEditorController() {
    Exit();
}

CustomDecalEditorController::Layer CustomDecalEditorController::AddDecalByID(int id) {
    const Layer layer = decals.emplace_back(factory.CreateDecal(id));
    ReapplyIndexes();
    return layer;
}

CustomDecalEditorController::Layer CustomDecalEditorController::CopySelectedDecal() {
    if (!selected)
        return nullptr;
    const Layer copy = decals.emplace_back(factory.CreateCopyDecal(*selected));
    ReapplyIndexes();
    return copy;
}

void CustomDecalEditorController::DeleteSelected() {
    if (!selected)
        return;
    CustomDecalFactory::Destroy(*selected);
    // Compares shared pointers, so exactly this layer goes, even if another shows the same
    // picture.
    std::erase(decals, selected);
    selected = nullptr;
    ReapplyIndexes();
}

void CustomDecalEditorController::SelectDecal(Layer layer) {
    selected = std::move(layer);
    if (selected)
        SelectedWrapper.emplace(selected->Pivot());
}

void CustomDecalEditorController::ChangeSelectedDecalColor(Color color) const {
    if (selected)
        selected->SetColor(color);
}

void CustomDecalEditorController::ChangeDecalLayer(bool up) const {
    if (selected)
        selected->ChangeDecalLayer(up);
}

void CustomDecalEditorController::NudgeSelected(Vec2 move, float turn, float grow) {
    constexpr float step = 0.05f; // metres of a canvas two metres high
    if (!selected)
        return;
    // A move of 2 shifts the layer by 0.1 m; the third factor of 1 leaves its depth scale alone.
    TouchGizmos::Nudge(*undoRedoSystem, selected->Pivot(), move * step, turn, {grow, grow, 1});
    if (SelectedWrapper)
        SelectedWrapper->CacheTransform();
}

void CustomDecalEditorController::LateUpdate() {
    // Both are tested because clearing the selection leaves the last wrapper in place.
    if (selected && SelectedWrapper)
        touchGizmos.UpdateGizmo(&*SelectedWrapper);
}

void CustomDecalEditorController::Exit() {
    // A second call, such as the destructor's after an explicit Exit, must not dispose again or
    // switch the garage's camera on again.
    if (std::exchange(exited, true))
        return;
    previewer.Dispose();
    decals.clear();
    selected = nullptr;
    SelectedWrapper.reset();
    if (camera)
        camera->GetNode().SetActive(true);
}

void CustomDecalEditorController::ReapplyIndexes() const {
    // Numbers run from 0 without gaps: with layers 0, 1 and 2, deleting 1 turns 2 into 1. They
    // follow the list only, so ChangeDecalLayer does not alter them.
    for (size_t i = 0; i < decals.size(); ++i)
        decals[i]->SetIndex(static_cast<int>(i));
}

} // namespace game
