#pragma once

#include "engine/render/texture.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

class ChangeAvatarDialog;

/// One picture of the picker. A press chooses it.
class ChangeAvatarView final : public Component {
public:
    static void Layout(ChangeAvatarView& view);

    void Init(std::string avatarID, std::shared_ptr<Texture> picture, bool current, Ref<ChangeAvatarDialog> owner);
    void Choose() const;

    std::string id;
    Ref<UiImage> img;
    Ref<Node> currentMark;
    Ref<ChangeAvatarDialog> dialog;
};

/// The pictures that a player may go by, all shipped with the game; the one in use is marked. The choice is the
/// server's to keep, and every screen shows it from the reloaded profile.
class ChangeAvatarDialog final : public BasePopUpDialogWithContext<GameContext> {
public:
    void OnOpen();

    /// Stays open when the server refuses.
    Task<> ChangeAvatar(std::string id);
    void Cancel() { Close(); }

    Ref<Node> content;
    ItemTemplate<ChangeAvatarView> avatarTemplate = &ChangeAvatarView::Layout;
};

} // namespace game
