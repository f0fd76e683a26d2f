#pragma once

#include "game/core/contexts/game_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Covers the other dialogs while a state gets ready, and shows the context's loading message.
class LoadingDialog final : public BaseDialogWithGameContext {
public:
    bool HeedsBack() const override { return false; }

    Ref<UiText> messageText;

private:
    void Update() override;
    void OnDialogClose() override;
};

} // namespace game
