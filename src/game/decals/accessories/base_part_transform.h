#pragma once

#include "game/decals/mirror_manager.h"
#include "game/decals/records/base_part_data.h"
#include "game/decals/trackable.h"
#include "game/tuning/paint/vehicle_painter.h"

namespace game {

/// A model from the accessory catalogue where its record places it, on a car or on a rim.
class BasePartTransform : public IMaterialSettable, public ITrackableItem {
public:
    /// Posed, painted and mirrored. An unknown model is logged and gives null.
    static std::shared_ptr<BasePartTransform> Create(std::shared_ptr<BasePartData> record, Node& parent,
                                                     const IVehiclePainter& painter);
    /// The same, standing on its own in a holder "AccessoriesParent" under `content`, outside any group.
    static std::shared_ptr<BasePartTransform> InstantiateAccessory(std::shared_ptr<BasePartData> record, Node& content,
                                                                   const IVehiclePainter& painter);

    const std::string& ID() const override { return data->uID; }
    bool IsMirrored() const { return data->mirror; }
    MaterialSlot MaterialType() const override { return data->matType; }
    void SetMaterial(const std::shared_ptr<Material>& material) override { SetMaterialToMain(material); }
    /// To the model's first mesh, and to its mirror image's.
    void SetMaterialToMain(const std::shared_ptr<Material>& material);
    /// The same for a model that has a second mesh.
    void SetMaterialToSecond(const std::shared_ptr<Material>& material);

    void ApplyDataCoordinatesToPart();
    void SaveCurrentPoses();
    void SetMirror(bool enabled);
    /// Gives the new state.
    bool EnableDisableMirror();
    void DestroyAllModels();

    std::shared_ptr<BasePartData> data;
    Ref<Node> transform;
    MirrorManager mirrorPart;

private:
    static bool PaintMesh(const Ref<Node>& model, size_t index, const std::shared_ptr<Material>& material);
};

using AccessoriesTransform = BasePartTransform;

} // namespace game
