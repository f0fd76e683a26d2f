#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

void ResetLocalPositions(Node& node);
/// The same, but at the world's origin.
void ResetTransformation(Node& node);
void SetParrentAndResetLocalPositions(Node& node, Ref<Node> parent);
/// Takes the world position and rotation, and the local scale.
void FromMatrix(Node& node, const Mat4& matrix);

/// Destroys every child that is not named `beside`.
void ClearChildren(Ref<Node> parent, std::string_view beside);
/// Does nothing for a node that is gone.
void DestroySilent(Ref<Node> node);

/// Around the meshes of the active nodes of the subtree, in the world. With none it warns, and is the node's place.
Bounds CalculateMeshBounds(const Node& parent);
/// The same for only the first mesh.
Bounds CalculateFirstMeshBounds(const Node& parent);
/// Shrinks it by tenths until half of its bounds fit the size.
void ScaleToBounds(Node& model, Vec3 boxBoundsSize);
/// Scales it evenly until its local scale fits the size of the bounds.
void ScaleToBoundsV2(Node& model, const Bounds& bounds);

Vec3 CalculateAveragePosition(const std::vector<Ref<Node>>& nodes);

/// Keeps its node through scene loads.
class DontDestroy : public Component {
    void Awake() override { GetNode().KeepAcrossScenes(); }
};

class DestroyListenerComponent : public Component {
public:
    void SetDestroyEvent(Action action) { onDestroyAction = std::move(action); }

private:
    void OnDestroy() override { std::exchange(onDestroyAction, nullptr)(); }

    Action onDestroyAction;
};

} // namespace game
