/*
 * Builds the accessory kinds in code and registers each under the address that the catalogue gives
 * for it. A Build function puts the model on the root, adds the accessory component, and then
 * hangs particle jets at the model's mouth or picks out its flaps. DynamicAccessoriesDB::Load
 * hands out the same catalogue, so a lookup by id leads to a registered address.
 */
#include "engine/assets/templates.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/model.h"
#include "game/core/layers.h"
#include "game/decals/dynamic/dynamic_accessories.h"
#include "game/decals/dynamic/dynamic_accessories_db.h"

namespace game {
namespace {

using Jet = ParticleSystem::Settings;

// The longest-lived of the four jets: 0.8 against 0.1 to 0.45 for the others.
const Jet smoke{.spread = 12,
                .startSpeed = 1.6f,
                .startSize = 0.08f,
                .startLifetime = 0.8f,
                .startColor = {0.7f, 0.7f, 0.72f, 0.22f},
                .growth = 6,
                .gravity = -0.5f,
                .drag = 2};
const Jet backFire{.spread = 5,
                   .startSpeed = 3,
                   .startSize = 0.28f,
                   .startLifetime = 0.12f,
                   .startColor = {1, 0.6f, 0.15f, 1},
                   .growth = 1.6f};
const Jet boostFlame{.spread = 3,
                     .startSpeed = 5,
                     .startSize = 0.14f,
                     .startLifetime = 0.1f,
                     .startColor = {0.35f, 0.6f, 1, 1},
                     .growth = 0.4f};
const Jet purge{.spread = 5,
                .startSpeed = 6,
                .startSize = 0.06f,
                .startLifetime = 0.45f,
                .startColor = {1, 1, 1, 0.55f},
                .growth = 8,
                .drag = 3};

template <class Accessory>
Accessory& AddModel(Node& root, std::string_view id) {
    InstantiateModel(fmt::format("{}{}", BaseDynamicAccessory::addressPrefix, id), root);
    // Comes after the model is loaded, so that the model's nodes are in the subtree; jets are
    // added later and are not reached by this call.
    root.SetLayerOfSubtree(layers::car);
    auto& accessory = root.AddComponent<Accessory>();
    // Looks at switched-off nodes too. The accessories dialog offers a paint only where a renderer
    // was found.
    accessory.meshRenderer = root.GetComponentInChildren<MeshRenderer>(Inactive::Include);
    return accessory;
}

ParticleSystem& AddJet(Node& root, const Jet& look) {
    // The model has to contain a node named "mouth". Each call adds a node of its own, so an
    // exhaust ends up with three jets there.
    auto& particles = root.FindDescendant("mouth")->AddChild("Jet").AddComponent<ParticleSystem>();
    particles.settings = look;
    return particles;
}

void BuildExhaust(Node& root) {
    auto& exhaust = AddModel<ExhaustDynamicAccessory>(root, "exhaust");
    exhaust.exhaustParticles = AddJet(root, smoke);
    exhaust.backFireParticles = AddJet(root, backFire);
    exhaust.boostParticles = AddJet(root, boostFlame);
}

void BuildNitroSpray(Node& root) {
    auto& spray = AddModel<NitroSprayDynamicAccessory>(root, "nitro-spray");
    spray.particles = AddJet(root, purge);
}

void BuildSuperCharger(Node& root) {
    auto& charger = AddModel<SuperCharger>(root, "supercharger");
    charger.dumpers = root.FindDescendant("flaps");
}

// The order counts: the templates below take their addresses by position, so a kind inserted in
// front would pair addresses with the wrong builders.
const DynamicAccessoriesDB catalogue{{
    {"exhaust", "DynamicAccessories/exhaust"},
    {"nitro-spray", "DynamicAccessories/nitro-spray"},
    {"supercharger", "DynamicAccessories/supercharger"},
}};

// Has to stay below the catalogue, because constants of one source file are constructed from top
// to bottom.
const Template exhaust(catalogue.accessories[0].address, &BuildExhaust);
const Template nitroSpray(catalogue.accessories[1].address, &BuildNitroSpray);
const Template superCharger(catalogue.accessories[2].address, &BuildSuperCharger);

} // namespace

DynamicAccessoriesDB DynamicAccessoriesDB::Load() {
    return catalogue;
}
} // namespace game
