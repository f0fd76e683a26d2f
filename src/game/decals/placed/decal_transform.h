#pragma once

#include "game/core/records/build/decal_group.h"
#include "game/decals/placed/decal_renderer.h"
#include "game/decals/placed_group.h"

namespace game {

/// One decal on a car. It shows nothing until it is rendered.
class DecalTransform : public ITrackableItem {
public:
    /// On a pivot made from the decal template, whose first child carries the renderer. Its picture is the
    /// factory's to give.
    DecalTransform(std::shared_ptr<DecalData> record, Node& decalPivot);

    const std::string& ID() const override { return data->uID; }

    /// A picture with its material, which the next rendering shows. Without either it is an error, and nothing
    /// changes. The catalogue number stays as it was.
    void ChangeDecalMaterial(std::optional<DecalSprite> sprite);
    void Render(std::span<const Ref<MeshRenderer>> affectedMeshes);
    void SaveCurrentPoses();
    /// The record's pose, on the pivot.
    void ApplyTransformPoses();
    void SetPositionAndRotation(const DecalTransform& other);
    /// Always opaque.
    void ChangeDecalColor(Color color);
    void ChangeOrderLayer(bool up);
    /// Where the middle of its skin was at its last rendering.
    Vec3 PivotPosition() const { return renderer.PivotCenter(); }

    const std::shared_ptr<DecalData> data;
    Ref<Node> pivot; ///< has the record's pose; its +x points out of the car
    DecalRenderer renderer;
};

class DecalGroupTransform : public PlacedGroup<DecalGroup> {
public:
    using PlacedGroup::PlacedGroup;

    void OnAddPart(std::shared_ptr<DecalTransform> decal);
    void OnRemovePart(const DecalTransform& decal);
    void OnPartChanged();
    void SetName(std::string name);
    void ChangeMirrorState(bool isMirrored);
    /// Its own pose and those of its decals.
    void Save();
    void ShowDecals() { SetShown(true); }
    void HideDecals() { SetShown(false); }

    std::vector<std::shared_ptr<DecalTransform>> decals;

private:
    void SetShown(bool isShown);
};

} // namespace game
