#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Switches its node off on the chosen platforms.
class DisableObjectByPlatform : public Component {
public:
    bool disableIfAndroid = false;
    bool disableIfIos = false;

private:
    void Start() override;
};

/// Lifts some nodes one level up, where they stay in place, and then removes itself.
class DetachToPreviousParrent : public Component {
public:
    std::vector<Ref<Node>> objectsForDetach;

private:
    void OnEnable() override;
};

struct LayerUtil {
    /// An unknown layer name is logged and changes nothing.
    static void SetLayerRecursively(Ref<Node> node, std::string_view layerName);
};

} // namespace game
