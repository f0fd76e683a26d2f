/*
 * Scatters tinted clones of a template to load the renderer. The colour list decides how many
 * appear, one clone for each entry, so it has to be filled before the component starts; an empty
 * list gives none.
 */
#include "game/vehicle/meshes/mesh_complex_parallel.h"

#include "engine/base/random.h"
#include "engine/render/drawables/mesh_renderer.h"

namespace game {

void MeshComplexParallel::FillArray() {
    Random& random = Random::Shared();
    // Filling again replaces the old colours, so the count stays at 1000.
    listColors.clear();
    for (int i = 0; i < copies; ++i)
        listColors.push_back(Color::FromHsv({random.Value(), 1, random.Range(0.5f, 1.0f)}));
}

void MeshComplexParallel::Start() {
    Random& random = Random::Shared();
    for (const Color color : listColors) {
        Node& copy = templateForInstance->Clone();
        copy.SetPose({random.Range(0.0f, spread), random.Range(0.0f, spread), random.Range(0.0f, spread)}, Quat());
        // A tint keeps the material shared, so the copies still draw together.
        copy.GetComponent<MeshRenderer>()->tint = color;
    }
}

} // namespace game
