#pragma once

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Keeps a brake from spinning with the wheel that it hangs on.
class IgnoreParentRotationBrakes : public Component {
public:
    Ref<Node> transformToCopyRotation; ///< by default, three levels up
    Ref<Node> brakeTransform;

private:
    void Update() override {
        if (transformToCopyRotation)
            brakeTransform->SetRotation(transformToCopyRotation->Rotation());
        else
            transformToCopyRotation = GetNode().Parent()->Parent()->Parent();
    }
};

/// Copies one node's local position, and perhaps another's rotation.
class LocalPositioning : public Component {
public:
    Ref<Node> target;
    Vec3 offset;
    bool changeRotation = false;
    Ref<Node> target2;

private:
    void Update() override {
        GetNode().SetLocalPosition(target->LocalPosition() + offset);
        if (changeRotation)
            GetNode().SetRotation(target2->Rotation());
    }
};

/// Gives a part another parent when it starts. The part keeps its place and its local scale.
class FrameAttacher : public Component {
public:
    Ref<Node> attachSuspension;
    Ref<Node> parrentForAttach;

private:
    void Start() override {
        if (!parrentForAttach)
            LogError("Need to select parrent to attach : NULL");
        const Vec3 scale = attachSuspension->LocalScale();
        attachSuspension->SetParent(parrentForAttach);
        attachSuspension->SetLocalScale(scale);
    }
};

/// Hangs a bed and its load on the spinner when it starts.
class BedLinks : public Component {
public:
    Ref<Node> spinerParrent;
    Ref<Node> bedSutuff;
    Ref<Node> vehicleBed;

private:
    void Start() override {
        vehicleBed->SetParent(spinerParrent);
        bedSutuff->SetParent(spinerParrent);
    }
};

} // namespace game
