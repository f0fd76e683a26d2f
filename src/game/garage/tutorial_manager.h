#pragma once

namespace game {

class MyGarageContext;

/// Decides when a newcomer is shown the way to a first car instead of the hub.
struct TutorialManager {
    /// With no car, and at the very first level, so that a player who has sold everything is not greeted again.
    static bool IsWelcomeDialogRequired(const MyGarageContext& ctx);
};

} // namespace game
