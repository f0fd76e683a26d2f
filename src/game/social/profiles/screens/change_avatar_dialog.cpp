/*
 * Fills the avatar picker and carries the choice to the game context. OnOpen creates a view for
 * each listed avatar; a view passes its id back to the dialog through Choose, and the dialog
 * closes once the context reports success.
 */
#include "game/social/profiles/screens/change_avatar_dialog.h"

#include "engine/base/json/content.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/contexts/game_context.h"
#include "game/core/profiles/avatar_provider.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "wire/profiles/avatar.h"

namespace game {

void ChangeAvatarView::Init(std::string avatarID, std::shared_ptr<Texture> picture, bool current,
                            Ref<ChangeAvatarDialog> owner) {
    id = std::move(avatarID);
    img->sprite = Sprite::Of(std::move(picture));
    currentMark->SetActive(current);
    dialog = std::move(owner);
    GetNode().name = id;
}

void ChangeAvatarView::Choose() const {
    dialog->ChangeAvatar(id);
}

void ChangeAvatarDialog::OnOpen() {
    content->DestroyChildren();
    const std::string current = ctx->CurrentPlayerProfile() ? ctx->CurrentPlayerProfile()->avatar : "";
    // Avatars for which the provider gives no picture are left out.
    for (const wire::Avatar& avatar : ReadContent<std::vector<wire::Avatar>>(wire::avatarsFile))
        if (auto picture = AvatarProvider::Get(avatar.id))
            avatarTemplate.Create(*content).Init(avatar.id, std::move(picture), avatar.id == current, Ref(this));
}

// Takes the id by value, since the view that holds the original may be gone before the answer
// comes.
Task<> ChangeAvatarDialog::ChangeAvatar(std::string id) {
    if (!co_await ctx->ChangeAvatar(id))
        co_return;
    // Closed first, so that the message keeps the focus that the picker hands back.
    Close();
    UIBaseElement::ShowSuccessMessage(" Avatar changed.");
}

} // namespace game
