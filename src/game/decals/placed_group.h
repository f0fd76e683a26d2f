#pragma once

#include "game/decals/mirror_manager.h"
#include "game/decals/stored_pose.h"
#include "game/decals/trackable.h"

namespace game {

/// A group of decals or accessories on a car: its record in the build, its node and its mirror image.
template <class Record>
class PlacedGroup : public ITrackableItem {
public:
    PlacedGroup(std::shared_ptr<Record> record, Node& parent)
        : data(std::move(record)), transform(parent.AddChild("Group_" + data->id)) {
        ApplyPose(*data, *transform);
    }

    const std::string& ID() const override { return data->id; }
    bool IsMirrored() const { return data->isMirrored; }

    /// The mirror image is a snapshot, so this follows every change to what is in the group.
    void InitMirrorState() {
        RemoveMirror();
        CreateMirror();
    }
    void CreateMirror() {
        if (transform && IsMirrored())
            mirrorGroup.Rebuild(*transform, true);
    }
    void RemoveMirror() { mirrorGroup.Destroy(); }

    /// It stays where it is in the world.
    void ChangeParentOfGroup(Node& parent) {
        transform->SetParent(parent);
        InitMirrorState();
        SaveCurrentPoses();
    }

    void SaveCurrentPoses() {
        if (transform)
            SavePose(*transform, *data);
    }

    void DestroySelf() {
        RemoveMirror();
        if (transform)
            transform->Destroy();
    }

    const std::shared_ptr<Record> data;
    Ref<Node> transform;
    MirrorManager mirrorGroup;
};

} // namespace game
