#include "game/ui/loading/loading_dialog.h"

#include "engine/ui/graphics/ui_text.h"

namespace game {

void LoadingDialog::Update() {
    messageText->SetText(ctx->loadingMessage);
}

void LoadingDialog::OnDialogClose() {
    ctx->loadingMessage = GameContext::defaultLoadingMessage;
}

} // namespace game
