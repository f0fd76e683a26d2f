/*
 * Copies the context's loading message to the label on each update, and restores the default
 * message on closing.
 */
#include "game/ui/loading/loading_dialog.h"

#include "engine/ui/graphics/ui_text.h"

namespace game {

void LoadingDialog::Update() {
    messageText->SetText(ctx->LoadingMessage());
}

void LoadingDialog::OnDialogClose() {
    ctx->SetLoadingMessage(GameContext::defaultLoadingMessage);
}

} // namespace game
