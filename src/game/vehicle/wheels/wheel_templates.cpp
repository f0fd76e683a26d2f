/*
 * Defines a family of templates for rims and one for tyres, each built from a baked model. The
 * model's nodes are built first, because the equip function then looks among them by name to fill
 * in a settings component.
 */
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/render/model.h"
#include "game/vehicle/wheels/rim_settings.h"
#include "game/vehicle/wheels/tire_settings.h"

namespace game {
namespace {

Ref<MeshRenderer> MeshNamed(const Node& root, std::string_view name) {
    // Null when there is no node of that name.
    const Ref<Node> node = root.FindDescendant(name);
    return node ? node->GetComponent<MeshRenderer>() : nullptr;
}

void EquipRim(Node& root) {
    auto& rim = root.AddComponent<RimSettings>();
    rim.rimMesh = MeshNamed(root, "rimMesh");
    rim.rimAltMesh = MeshNamed(root, "rimAltMesh");
    rim.rimModelRotator = root.FindDescendant("rimModelRotator");
    rim.spinnerRotator = root.FindDescendant("spinnerRotator");
    // The node is used unchecked, so a rim model needs a `spinnerRotator` even when nothing hangs
    // on it.
    rim.hasSpinner = rim.spinnerRotator->ChildCount() > 0;
}

void EquipTire(Node& root) {
    auto& tire = root.AddComponent<TireSettings>();
    tire.tireMesh = MeshNamed(root, "tireMesh");
    tire.tireMeshForPaint = MeshNamed(root, "tireMeshForPaint");
    tire.rimWidthMultipler = 1;
}

/// A template for each baked model below `prefix`.
Template Family(std::string prefix, void (*equip)(Node&)) {
    return Template(prefix, [=](std::string_view name) -> Node::Builder {
        const std::shared_ptr<Model> model = Assets::Load<Model>(prefix + std::string(name));
        if (!model)
            return {};
        // The builder captures the shared pointer, which keeps the model alive for as long as the
        // builder is.
        return [=](Node& root) {
            model->BuildInto(root, model->Data().root);
            equip(root);
        };
    });
}

const Template rims = Family("Rims/", &EquipRim);
const Template tires = Family("Tires/", &EquipTire);

} // namespace

} // namespace game
