#include "game/decals/mirror_manager.h"

namespace game {

void MirrorManager::Rebuild(Node& newSource, bool isMirrored) {
    Destroy();
    source = newSource;
    if (!isMirrored)
        return;
    Node& box = source->Parent()->AddChild("MirrorBox");
    box.SetLocalScale({-1, 1, 1});
    part = source->Clone(box);
}

void MirrorManager::UpdateMirror() const {
    if (!part)
        return;
    part->SetLocalPosition(source->LocalPosition());
    part->SetLocalRotation(source->LocalRotation());
    part->SetLocalScale(source->LocalScale());
}

void MirrorManager::Destroy() {
    // At once, or the next snapshot of a group around it would still hold it.
    if (part)
        part->Parent()->DestroyNow();
    part = {};
}

} // namespace game
