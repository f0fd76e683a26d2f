/*
 * Builds the node trees of the chat screen and its widgets, and ties them to the classes that run
 * them. Into and ContentInto fill the Ref fields that those classes use later, and OnClick,
 * OnChange and On name the methods to call. Item templates are set here as well, since tabs, rows
 * and lines are created from them at run time. The parts meet in LayoutChat, which is handed to a
 * DialogTemplate constant.
 */
#include "engine/ui/controls/scroll_view.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void ChatLineView::Layout(ChatLineView& row) {
    using namespace kit;
    // The whole line is the click area, and the click goes to OpenSender with no further state,
    // since the row keeps the sender's id itself.
    Build(row, Clickable(Text().Literal().Into(row.text)).OnClick(&ChatLineView::OpenSender));
}

void UIChatChannelButton::Layout(UIChatChannelButton& tab) {
    using namespace kit;
    // The close button stands beside the clickable part, not inside it, so closing and selecting
    // have separate areas. One badge fills both notificationIcon, which is switched on and off,
    // and unreadCount, which takes the number.
    Build(tab, Row({
        Clickable(Row({
            Symbol(Icon::Forum),
            Label().Literal().OneLine().Into(tab.label),
            Badge().Into(tab.notificationIcon).Into(tab.unreadCount),
            Symbol(Icon::Check).Into(tab.toggleImage),
        }).Padding(space::normal, space::tight)).OnClick(&UIChatChannelButton::OnSelect),
        IconButton(Icon::Close, "Close this channel").Into(tab.closeBtn)
            .OnClick(&UIChatChannelButton::OnCloseSelected),
    }).Gap(space::none));
}

void UISelectChatChanelWidget::Layout(UISelectChatChanelWidget& widget) {
    using namespace kit;
    // The template must be set before UpdateChatTabsList runs, because each tab is created from it
    // inside channelsContent.
    widget.tabTemplate = &UIChatChannelButton::Layout;
    Build(widget, HorizontalList().ContentInto(widget.channelsContent).Grow());
}

void AddNewChatItemView::Layout(AddNewChatItemView& row) {
    using namespace kit;
    Build(row, Clickable(Row({
        Symbol(Icon::Forum),
        Label().Literal().OneLine().Into(row.label),
    }).Padding(space::normal, space::tight)).OnClick(&AddNewChatItemView::OnPointerClick));
}

void AddNewChatWidget::Layout(AddNewChatWidget& widget) {
    using namespace kit;
    widget.itemTemplate = &AddNewChatItemView::Layout;
    // The empty text and the header lie outside spawnedItemsContent, so they survive when
    // UpdateChatList destroys that node's children.
    Build(widget, Card({
        Row({Caption("Open a channel").Grow(), IconButton(Icon::Close, "Close").OnClick(&AddNewChatWidget::CloseWindow)}),
        Caption("Every channel is open.").Muted().Into(widget.emptyText),
        Row().Into(widget.spawnedItemsContent),
    }));
}

void ChatSettingsWidget::Layout(ChatSettingsWidget& widget) {
    using namespace kit;
    // A change reaches OnToggled, which passes it on only once SetSettingsToggle has set
    // onPreviewChanged.
    Build(widget, Card({
        Caption("Chat settings"),
        Toggle("Show preview chat").Into(widget.previewChatVisibleToogle).OnChange(&ChatSettingsWidget::OnToggled),
    }));
}

namespace kit {
namespace {

void LayoutChat(ChatDialog& dialog) {
    dialog.chatUI.lineTemplate = &ChatLineView::Layout;
    Page(dialog, "Chat", {
        Row({
            Widget(&UISelectChatChanelWidget::Layout).Into(dialog.chatTabsWidget).Grow(),
            IconButton(Icon::Add, "Open a channel").Into(dialog.NewChatButton)
                .OnClick(&ChatDialog::ShowAddNewChatWidget),
            IconButton(Icon::Settings, "Chat settings").OnClick(&ChatDialog::OpenChatSettings),
        }),
        Widget(&ChatSettingsWidget::Layout).Into(dialog.chatSettingsWidget),
        Widget(&AddNewChatWidget::Layout).Into(dialog.addNewChatWindow),
        Caption().Muted().Into(dialog.status),
        List().ContentInto(dialog.chatUI.chatView).Do([&dialog](Node& node) {
            // ContentInto gives only the node that holds the lines, so the scroll view that
            // RefreshContentLayout moves is looked up from the list's node.
            dialog.chatUI.scroll = node.GetComponentInChildren<engine::ScrollView>();
        }),
        Row({
            TextField("Write a message", Icon::Edit).Limit(300).Focused().Grow().Into(dialog.chatUI.input)
                .On(&engine::TextField::onSubmit, &ChatDialog::SendMessageHandle),
            Button("Send", Icon::Send).Primary().OnClick(&ChatDialog::SendMessageHandle),
        }),
    });
}

// The constant is built during static initialization and is what refers to LayoutChat, so removing
// it would leave that function without a use.
const DialogTemplate<ChatDialog> chat(&LayoutChat);

} // namespace
} // namespace kit
} // namespace game
