#pragma once

#include "game/garage/my_garage_context.h"
#include "game/social/profiles/view_profile_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Another player's decorated garage, seen from one's own: the garage studio shows their elements in place of the
/// player's own until the visit ends, and the hub comes back as it was.
class GarageVisitDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    void OnOpen(UID host, std::string hostName);
    void BackButtonActions() override;

    Ref<UiText> title;
    Ref<Node> loading;
    Ref<UiText> emptyText;

private:
    Task<> Visit();

    std::shared_ptr<ViewProfileContext> visit;
};

} // namespace game
