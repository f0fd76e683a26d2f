#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void BillboardNickname::Layout(BillboardNickname& tag) {
    using namespace kit;
    Build(tag, Stack({
                   Row({
                       Picture().Size(size::smallControl).Into(tag.avatarImg),
                       Column({
                           Label().Literal().OneLine().Shadowed().Into(tag.userName),
                           Caption().Literal().OneLine().Accent().Shadowed().Into(tag.clubName).Into(tag.clubPanel),
                       }).Gap(space::none),
                   }).Gap(space::tight).Background(color::scrim).Padding(space::tight).At(Anchor::Center)
                       .Into(tag.tag),
               }).Size(size::popUp / 2, size::control).At(Anchor::Center));
}

void RoomChatLine::Layout(RoomChatLine& line) {
    using namespace kit;
    Build(line, Text().Literal().Into(line.text));
}

void UserListScrollItem::Layout(UserListScrollItem& row) {
    using namespace kit;
    Build(row, Row({
                   Symbol(Icon::AccountCircle),
                   Label().Literal().OneLine().Grow().Into(row.userNameText),
                   Caption().Into(row.pingText),
                   IconButton(Icon::PersonRemove, "Kick").Quiet().Into(row.kickButton)
                       .OnClick(&UserListScrollItem::KickPlayer),
               }).Gap(space::normal).Padding(space::normal, space::tight));
}

void NetworkGameplayWidget::Layout(NetworkGameplayWidget& widget) {
    using namespace kit;
    widget.playerRow = &UserListScrollItem::Layout;
    widget.tagTemplate = &BillboardNickname::Layout;
    widget.lineTemplate = &RoomChatLine::Layout;
    Build(widget, Stack({
        Stack().Fill().Into(widget.tagsLayer),
        Column({
            Row({
                Stack({
                    IconButton(Icon::Chat, "RoomChat").Styled(Emphasis::Overlay).Unfocusable()
                        .OnClick(&NetworkGameplayWidget::ShowHideChat),
                    Badge("0").At(Anchor::TopRight).Into(widget.chatLinesCount).Into(widget.spriteNewMessage),
                }).Size(size::control),
                IconButton(Icon::Groups, "RoomPlayers").Styled(Emphasis::Overlay).Unfocusable()
                    .OnClick(&NetworkGameplayWidget::ShowHideRoomPlayers),
            }).Gap(space::normal).Into(widget.networkButtons),
            Panel({
                Column().Gap(space::tight).Into(widget.chatLines),
                Row({
                    TextField("Say something to the room").Named("ChatInput").Limit(static_cast<int>(wire::RoomLimits::longestChatLine))
                        .Grow().Into(widget.chatInput),
                    IconButton(Icon::Send, "SendChat").Primary().OnClick(&NetworkGameplayWidget::Send),
                }).Gap(space::tight),
            }).Width(size::popUp).Into(widget.chatPanel),
            Panel({
                Heading("In this room"),
                Caption().Muted().Into(widget.masterText),
                Column().Into(widget.playersContent),
            }).Width(size::popUp).Into(widget.playersPanel),
        }).Gap(space::normal).At(Anchor::Left),
    }).Fill());
}

namespace kit {
namespace {

void LayoutKick(KickReasonDialog& dialog) {
    Elements reasons = Each(KickReasonDialog::DefaultResons, [](const std::string& reason) {
        return MenuButton(reason, Icon::PersonRemove).OnClick(Action([reason] {
            if (const auto dialog = UI().GetOpenedDialog<KickReasonDialog>())
                dialog->SelectReason(reason);
        }));
    });
    reasons.push_back(Row({
        TextField("My reason").Grow().Into(dialog.inputMyReason),
        Button("Send out", Icon::PersonRemove).Danger().OnClick(&KickReasonDialog::SelectMyReason),
    }).Gap(space::tight));
    reasons.push_back(Button("Cancel", Icon::Close).Focused().OnClick(&KickReasonDialog::Cancel));
    PopUp(dialog, Title().Into(dialog.title), std::move(reasons));
}

const DialogTemplate<KickReasonDialog> kick(&LayoutKick);

} // namespace
} // namespace kit
} // namespace game
