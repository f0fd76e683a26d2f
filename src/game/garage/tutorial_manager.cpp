/*
 * Checks the vehicle count first, and reads the player's profile only when that is zero.
 */
#include "game/garage/tutorial_manager.h"

#include "game/garage/my_garage_context.h"

namespace game {

bool TutorialManager::IsWelcomeDialogRequired(const MyGarageContext& ctx) {
    return ctx.vehicles.VehiclesCount() == 0 && ctx.gameContext->CurrentPlayerProfile()->Level() == 1;
}

} // namespace game
