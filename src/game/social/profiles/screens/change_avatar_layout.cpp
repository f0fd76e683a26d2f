/*
 * Builds the picker's widgets: a view is a clickable picture with a check mark in its corner, and
 * the dialog is a pop-up with a grid of six columns and a Cancel button. Into and ContentInto fill
 * the references that Init and OnOpen use later.
 */
#include "game/social/profiles/screens/change_avatar_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void ChangeAvatarView::Layout(ChangeAvatarView& view) {
    using namespace kit;
    // The stack leaves one normal space around the picture on every side.
    Build(view, Clickable(Stack({
                              Picture().Size(size::avatar).At(Anchor::Center).Into(view.img),
                              Symbol(Icon::CheckCircle).Accent().At(Anchor::BottomRight).Into(view.currentMark),
                          })
                              .Size(size::avatar + 2 * space::normal))
                    .OnClick(&ChangeAvatarView::Choose));
}

namespace kit {
namespace {

void Layout(ChangeAvatarDialog& dialog) {
    PopUp(dialog, "Choose your picture", {
        GridOfColumns(6).Gap(space::normal).ContentInto(dialog.content),
        Actions({Button("Cancel", Icon::Close).OnClick(&ChangeAvatarDialog::Cancel)}),
    });
}

// Constructed during static initialization, which ties the layout to its dialog type.
const DialogTemplate<ChangeAvatarDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
