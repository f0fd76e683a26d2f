/*
 * Small scene utilities that switch nodes off by platform, move them up the tree and set their
 * layers.
 */
#include "game/core/helpers/scene_helpers.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"

namespace game {

void DisableObjectByPlatform::Start() {
    const std::string platform = ReadDeviceFacts().platform;
    if ((disableIfAndroid && platform == "Android") || (disableIfIos && platform == "iOS"))
        GetNode().SetActive(false);
}

// Each node moves up one level: with A over B over C, a listed C ends up directly under A.
void DetachToPreviousParrent::OnEnable() {
    for (const Ref<Node>& node : objectsForDetach)
        node->SetParent(node->Parent()->Parent());
    Destroy();
}

// A null node is passed over silently, while an unknown layer name is logged and changes nothing.
void LayerUtil::SetLayerRecursively(Ref<Node> node, std::string_view layerName) {
    if (!node)
        return;
    if (const std::optional<Layer> layer = FindLayer(layerName))
        node->SetLayerOfSubtree(*layer);
    else
        LogError("Layer not found: {}", layerName);
}

} // namespace game
