/*
 * Chooses the environment in force by comparing pairs: being in the active scene counts first, and
 * the higher instance id settles the rest.
 */
#include "engine/render/lighting/environment.h"

#include "engine/scene/scene_tree.h"

namespace engine {

Ref<Environment> Environment::Current() {
    // std::ranges::max must not be given an empty range.
    if (All().empty())
        return {};
    const Scene* active = &SceneTree::Get().ActiveScene();
    return std::ranges::max(All(), {}, [&](const Environment* environment) {
        return std::pair(&environment->GetNode().GetScene() == active, environment->InstanceId());
    });
}

} // namespace engine
