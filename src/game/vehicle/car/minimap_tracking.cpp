/*
 * Keeps one shared list of enabled trackers, which they join and leave by themselves.
 */
#include "game/vehicle/car/minimap_tracking.h"

namespace game {
namespace {

std::vector<Ref<TrackOnMinimapDynamicObject>>& Tracked() {
    static std::vector<Ref<TrackOnMinimapDynamicObject>> tracked;
    return tracked;
}

} // namespace

std::span<const Ref<TrackOnMinimapDynamicObject>> TrackOnMinimapDynamicObject::All() {
    std::erase_if(Tracked(), [](const Ref<TrackOnMinimapDynamicObject>& each) { return !each; });
    // The span views the list itself, so a tracker that is enabled or disabled while a caller
    // loops over it can invalidate the loop.
    return Tracked();
}

void TrackOnMinimapDynamicObject::OnEnable() {
    Tracked().push_back(Ref(*this));
}

void TrackOnMinimapDynamicObject::OnDisable() {
    std::erase(Tracked(), Ref(*this));
}

} // namespace game
