/*
 * Lays out what a player sees of the others in a room: name tags, the chat, the list of players
 * with their pings, and the pop-up of reasons for a kick. `NetworkGameplayWidget` is the root that
 * nests the chat and the list and keeps the layout for the tags. Rows, lines and tags are stored
 * as templates, to be made as they are needed. `Into` fills the fields that the widgets' code
 * works through, and the unread badge is handed to the chat after the build, because it sits on
 * the root's button.
 */
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/input/screens/elements/hint_elements.h"
#include "game/ui/kit/kit.h"

namespace game {

void BillboardNickname::Layout(BillboardNickname& tag) {
    using namespace kit;
    // The caption is taken twice, so `clubName` and `clubPanel` refer to the same element and
    // hiding the one hides the other. The outer box has a fixed size with the tag centred in it,
    // so short and long names keep the same middle. Both names are literal, since they are shown
    // as typed.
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

// The text is read as markup, so whoever fills a line must keep the players' own markup out of it.
void RoomChatLine::Layout(RoomChatLine& line) {
    using namespace kit;
    // Not literal: the sender's name is coloured, and the service's line carries no markup of the players' own.
    Build(line, Text().Into(line.text));
}

void UserListScrollItem::Layout(UserListScrollItem& row) {
    using namespace kit;
    // The four swatches are the bars of the ping, a quarter, a half, three quarters and the whole
    // of an icon high: 6, 12, 18 and 24 for an icon of 24. Aligning them to the end stands them on
    // one baseline.
    Build(row, Row({
                   Symbol(Icon::AccountCircle),
                   Label().Literal().OneLine().Grow().Into(row.userNameText),
                   Row({
                       Swatch().Size(space::tight, size::icon / 4).AlignSelf(Align::End),
                       Swatch().Size(space::tight, size::icon / 2).AlignSelf(Align::End),
                       Swatch().Size(space::tight, size::icon * 3 / 4).AlignSelf(Align::End),
                       Swatch().Size(space::tight, size::icon).AlignSelf(Align::End),
                       Caption().OneLine(),
                   }).Gap(space::tight / 2).AlignItems(Align::End).With<PingIndicatorImage>([](PingIndicatorImage& ping) {
                       // The bars are told apart only by their order, lowest first. Four images
                       // must be found, in the order listed above: with fewer, these indices would
                       // run past the end, and another image ahead of them would shift every bar.
                       const auto bars = ping.GetNode().GetComponentsInChildren<UiImage>();
                       ping.indicator1 = bars[0];
                       ping.indicator2 = bars[1];
                       ping.indicator3 = bars[2];
                       ping.indicator4 = bars[3];
                       // The number is looked up by its type, so a second text in this group could
                       // be taken in its place.
                       ping.textPing = PartOf<UiText>(ping.GetNode());
                   }).Into(row.pingIndicator),
                   IconButton(Icon::PersonRemove, "Kick").Quiet().Into(row.kickButton)
                       .OnClick(&UserListScrollItem::KickPlayer),
               }).Gap(space::normal).Padding(space::normal, space::tight));
}

void NetworkChatWidget::Layout(NetworkChatWidget& widget) {
    using namespace kit;
    widget.lineTemplate = &RoomChatLine::Layout;
    // Submitting the field and pressing the button run the same `Send`. The field's limit comes
    // from the wire's own limit for a chat line, so the two cannot drift apart. The column above
    // stays empty until lines are made from `lineTemplate`.
    Build(widget, Panel({
        Column().Gap(space::tight).Into(widget.chatLines),
        Row({
            TextField("Say something to the room").Named("ChatInput")
                .Limit(static_cast<int>(wire::RoomLimits::longestChatLine)).Grow().Into(widget.chatInput)
                .On(&engine::TextField::onSubmit, &NetworkChatWidget::Send),
            IconButton(Icon::Send, "SendChat").Primary().Into(widget.sendButton).OnClick(&NetworkChatWidget::Send),
        }).Gap(space::tight),
    }).Width(size::popUp).With<UiGroup>().With<ChatWidget>().Into(widget.chatWidget));
}

void RoomPlayersWidget::Layout(RoomPlayersWidget& widget) {
    using namespace kit;
    widget.playerRow = &UserListScrollItem::Layout;
    // Only the heading is fixed; the caption and the column are filled while playing, the column
    // with rows from `playerRow`.
    Build(widget, Panel({
        Heading("In this room"),
        Caption().Muted().Into(widget.masterText),
        Column().Into(widget.content),
    }).Width(size::popUp));
}

void NetworkGameplayWidget::Layout(NetworkGameplayWidget& widget) {
    using namespace kit;
    widget.tagTemplate = &BillboardNickname::Layout;
    // Held in locals because the badge is built before the chat widget that needs it. Both end up
    // referring to the one badge, as its text and as its node.
    Ref<UiText> unreadCount;
    Ref<Node> unreadMarker;
    // The tags' layer comes first in the stack, so the buttons and panels lie over it. The two
    // buttons cannot take the focus, and the hints beside them name the actions that do the same.
    // The column starts a tile and two controls down: 192 for a tile of 96 and a control of 48.
    Build(widget, Stack({
        Stack().Fill().Into(widget.tagsLayer),
        Column({
            Row({
                Stack({
                    IconButton(Icon::Chat, "RoomChat").Styled(Emphasis::Overlay).Unfocusable()
                        .OnClick(&NetworkGameplayWidget::ShowHideChat),
                    Badge("0").At(Anchor::TopRight).Into(unreadCount).Into(unreadMarker),
                }).Size(size::control),
                IconButton(Icon::Groups, "RoomPlayers").Styled(Emphasis::Overlay).Unfocusable()
                    .OnClick(&NetworkGameplayWidget::ShowHideRoomPlayers),
                // The keys of both, on the device that the player uses: a pad reaches the list from the chat.
                Column({ActionHint("Main/RoomChat", "Chat"), ActionHint("Main/RoomPlayers", "Players")})
                    .Gap(space::none),
            }).Gap(space::normal).Into(widget.networkButtonsCanvasGroup),
            Widget(&NetworkChatWidget::Layout).Into(widget.chatWidget),
            Widget(&RoomPlayersWidget::Layout).Into(widget.roomPlayersWidget),
        // Below the gauges, and growing downwards, so that a long list never runs into them.
        }).Gap(space::normal).At(Anchor::TopLeft, {0, size::tile + 2 * size::control}),
    }).Fill());
    // Only possible after `Build`, which is what sets `widget.chatWidget` and both locals.
    widget.chatWidget->chatLinesCount = unreadCount;
    widget.chatWidget->spriteNewMessage = unreadMarker;
}

void KickReasonItemView::Layout(KickReasonItemView& row) {
    using namespace kit;
    // The button is made with an empty label, and `Edit` passes out its text so that the reason
    // can be set later. The second line is the editor of the player's own reason, kept as one
    // `editPanel` so that it can be shown and hidden whole; submitting the field and pressing Keep
    // both save.
    Build(row, Column({
        Row({
            MenuButton("", Icon::PersonRemove).Literal().Grow().Edit<UiText>([&row](UiText& text) { row.resonText = text; })
                .OnClick(&KickReasonItemView::SelectReason),
            IconButton(Icon::Edit, "EditReason").Quiet().Into(row.editButton).OnClick(&KickReasonItemView::EditMyReason),
        }).Gap(space::tight),
        Row({
            TextField(KickReasonDialog::myReasonText).Named("MyReason").Limit(64).Grow().Into(row.inputMyReason)
                .On(&engine::TextField::onSubmit, &KickReasonItemView::SaveMyReason),
            Button("Keep", Icon::Check).OnClick(&KickReasonItemView::SaveMyReason),
        }).Gap(space::tight).Into(row.editPanel),
    }).Gap(space::tight));
}

namespace kit {
namespace {

void LayoutKick(KickReasonDialog& dialog) {
    dialog.reasonTemplate = &KickReasonItemView::Layout;
    // The title is a piece of its own here and not a fixed string, so its text can be set when the
    // dialog opens. Cancel has the focus at first, so a confirm pressed too early closes the
    // pop-up and picks no reason.
    PopUp(dialog, Title().Into(dialog.title), {
        Column().Gap(space::tight).Into(dialog.content),
        Button("Cancel", Icon::Close).Focused().OnClick(&KickReasonDialog::Cancel),
    });
}

// The kick pop-up is the one thing here that is opened as a dialog, so it alone needs a
// `DialogTemplate`.
const DialogTemplate<KickReasonDialog> kick(&LayoutKick);

} // namespace
} // namespace kit
} // namespace game
