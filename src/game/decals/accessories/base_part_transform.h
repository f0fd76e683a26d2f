#pragma once

#include "game/core/records/build/base_part_data.h"
#include "game/decals/mirror_manager.h"
#include "game/decals/trackable.h"
#include "game/tuning/paint/vehicle_painter.h"

namespace game {

/// A part's own mirror image across its group's x = 0: a copy of its model in a box "MirrorBox" beside it. The copy
/// is a snapshot that shares the model's meshes, so it is painted along with the part.
class MirrorBasePartTransform {
public:
    /// Drops the copy, and takes a new one of `source` when it is to be mirrored.
    void Rebuild(Node& source, bool isMirrored);
    void UpdateMirrorPositionScaleAndRotation() const { mirror.UpdateMirror(); }
    void Destroy() { mirror.Destroy(); }

    void SetMaterialToMain(const std::shared_ptr<Material>& material) const;
    void SetMaterialToSecond(const std::shared_ptr<Material>& material) const;
    /// On the first mesh of that node, when it has one.
    static void GetMeshRendererAndSetMaterial(const Node& node, const std::shared_ptr<Material>& material);

    /// The copy, if there is one.
    Ref<Node> Part() const { return mirror.part; }

private:
    MirrorManager mirror;
    std::vector<Ref<MeshRenderer>> renderers; ///< of the copy
};

/// A model from the accessory catalogue where its record places it, on a car or on a rim. `AccessoriesFactory`
/// makes them.
class BasePartTransform : public IMaterialSettable, public ITrackableItem {
public:
    BasePartTransform(std::shared_ptr<BasePartData> record, Node& model, std::vector<Ref<MeshRenderer>> renderers);

    const std::string& ID() const override { return data->uID; }
    bool IsMirrored() const { return data->mirror; }
    MaterialSlot MaterialType() const override { return data->matType; }
    void SetMaterial(const std::shared_ptr<Material>& material) override { SetMaterialToMain(material); }
    /// To the model's first mesh, and to its mirror image's.
    void SetMaterialToMain(const std::shared_ptr<Material>& material);
    /// The same for a model that has a second mesh.
    void SetMaterialToSecond(const std::shared_ptr<Material>& material);
    /// Logs what is missing rather than paint.
    static void SetMaterialToMesh(const std::shared_ptr<Material>& material, const Ref<MeshRenderer>& renderer);

    // The gizmo's tools all work on the model itself.
    Ref<Node> GetTransformForMove() const { return transform; }
    Ref<Node> GetTransformForRotate() const { return transform; }
    Ref<Node> GetTransformForScale() const { return transform; }
    /// Puts the model back on its parent's origin, and the parent back on its own.
    void ResetAllCoordinates();

    void ApplyDataCoordinatesToPart();
    void SaveCurrentPoses();
    void SetMirror(bool enabled);
    void CreateMirrorIfSet() { SetMirror(IsMirrored()); }
    /// Gives the new state.
    bool EnableDisableMirror();
    void UpdateMirrors() const { mirrorPart.UpdateMirrorPositionScaleAndRotation(); }
    void DestroyAllModels();

    std::shared_ptr<BasePartData> data;
    Ref<Node> transform;
    MirrorBasePartTransform mirrorPart;

private:
    std::vector<Ref<MeshRenderer>> renderers; ///< the first is the one that is painted
};

using AccessoriesTransform = BasePartTransform;

} // namespace game
