#include "engine/ui/controls/scroll_view.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void ChatLineView::Layout(ChatLineView& row) {
    using namespace kit;
    Build(row, Row({
        Caption().OneLine().Muted().Into(row.time),
        Clickable(Label().Literal().OneLine().Accent().Into(row.sender)).OnClick(&ChatLineView::OpenSender),
        Text().Literal().Grow().Into(row.message),
    }).AlignItems(Align::Start));
}

void ChatTabView::Layout(ChatTabView& tab) {
    using namespace kit;
    Build(tab, Clickable(Row({
        Symbol(Icon::Forum),
        Label().Literal().OneLine().Into(tab.label),
        Badge().Into(tab.unreadBadge).Into(tab.unreadCount),
        Symbol(Icon::Check).Into(tab.currentMark),
    }).Padding(space::normal, space::tight)).OnClick(&ChatTabView::Select));
}

namespace kit {
namespace {

void LayoutChat(ChatDialog& dialog) {
    dialog.lineTemplate = &ChatLineView::Layout;
    dialog.tabTemplate = &ChatTabView::Layout;
    Page(dialog, "Chat", {
        Row({
            HorizontalList().ContentInto(dialog.tabs).Grow(),
            IconButton(Icon::Add, "Open a channel").Into(dialog.newChatButton).OnClick(&ChatDialog::ToggleAddList),
            IconButton(Icon::Close, "Close this channel").Into(dialog.closeChatButton)
                .OnClick(&ChatDialog::CloseCurrentChat),
            IconButton(Icon::Settings, "Chat settings").OnClick(&ChatDialog::OpenChatSettings),
        }),
        Card({
            Caption("Chat settings"),
            Toggle("Show preview chat").Into(dialog.previewChatVisibleToogle)
                .OnChange(&ChatDialog::SetPreviewChatVisibilitySetting),
        }).Into(dialog.chatSettingsWidget),
        Card({Caption("Open a channel"), Row().Into(dialog.addList)}).Into(dialog.addListPanel),
        Caption().Muted().Into(dialog.status),
        List().ContentInto(dialog.lines).Do([&dialog](Node& node) {
            dialog.scroll = node.GetComponentInChildren<engine::ScrollView>();
        }),
        Row({
            TextField("Write a message", Icon::Edit).Limit(300).Focused().Grow().Into(dialog.input)
                .On(&engine::TextField::onSubmit, &ChatDialog::SendMessageHandle),
            Button("Send", Icon::Send).Primary().OnClick(&ChatDialog::SendMessageHandle),
        }),
    });
}

const DialogTemplate<ChatDialog> chat(&LayoutChat);

} // namespace
} // namespace kit
} // namespace game
