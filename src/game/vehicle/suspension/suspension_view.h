#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/records/build/car_paint_param.h"

namespace game {

enum class SuspensionParts { NONE, ARM, OTHER, BRAKE_SUPPORT, SPRING, SUSPENSION_CHROME };

inline constexpr std::pair<SuspensionParts, MaterialSlot> suspensionPaintSlots[] = {
    {SuspensionParts::OTHER, MaterialSlot::SUSPENSION},         {SuspensionParts::ARM, MaterialSlot::SUSPENSION_ARMS},
    {SuspensionParts::SUSPENSION_CHROME, MaterialSlot::CHROME}, {SuspensionParts::SPRING, MaterialSlot::SPRINGS},
    {SuspensionParts::BRAKE_SUPPORT, MaterialSlot::BRAKE},
};

/// The meshes of a piece of suspension that are painted alike.
struct SuspensionMeshes {
    SuspensionParts partType = SuspensionParts::NONE;
    std::vector<Ref<MeshRenderer>> meshRenderers;
};

/// The meshes of a piece of suspension, by how they are painted.
struct SuspensionView {
    /// Empty for a part that it has none of.
    std::vector<Ref<MeshRenderer>> GetMeshes(SuspensionParts partType) const {
        const auto found = std::ranges::find(viewMeshes, partType, &SuspensionMeshes::partType);
        return found != viewMeshes.end() ? found->meshRenderers : std::vector<Ref<MeshRenderer>>();
    }

    void Add(SuspensionParts partType, Ref<MeshRenderer> mesh) {
        auto found = std::ranges::find(viewMeshes, partType, &SuspensionMeshes::partType);
        if (found == viewMeshes.end())
            found = viewMeshes.insert(viewMeshes.end(), {partType, {}});
        found->meshRenderers.push_back(std::move(mesh));
    }

    std::vector<SuspensionMeshes> viewMeshes;
};

} // namespace game
