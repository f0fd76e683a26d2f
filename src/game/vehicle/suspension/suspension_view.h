#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "game/tuning/records/car_paint_param.h"

namespace game {

enum class SuspensionParts { NONE, ARM, OTHER, BRAKE_SUPPORT, SPRING, SUSPENSION_CHROME };

inline constexpr std::pair<SuspensionParts, MaterialSlot> suspensionPaintSlots[] = {
    {SuspensionParts::OTHER, MaterialSlot::SUSPENSION},         {SuspensionParts::ARM, MaterialSlot::SUSPENSION_ARMS},
    {SuspensionParts::SUSPENSION_CHROME, MaterialSlot::CHROME}, {SuspensionParts::SPRING, MaterialSlot::SPRINGS},
    {SuspensionParts::BRAKE_SUPPORT, MaterialSlot::BRAKE},
};

/// The meshes of a piece of suspension, by how they are painted.
struct SuspensionView {
    std::vector<Ref<MeshRenderer>> GetMeshes(SuspensionParts partType) const {
        const auto found = viewMeshes.find(partType);
        return found != viewMeshes.end() ? found->second : std::vector<Ref<MeshRenderer>>();
    }

    std::map<SuspensionParts, std::vector<Ref<MeshRenderer>>> viewMeshes;
};

} // namespace game
