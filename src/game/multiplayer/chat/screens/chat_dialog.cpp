/*
 * Runs the chat screen: tabs for the open channels, the log of the current one, a list of channels
 * to open and the input line. A click on a tab or a row travels through the callbacks given in
 * Init to ChatDialog::OnChatSelected, which has ChatsContext switch channels and then rebuilds the
 * tabs, the log and the add button from the context's state. The widgets hold no channel state of
 * their own beyond what they display, so the context decides what is shown. New lines of the
 * current channel are appended one by one, while other changes in the context rebuild the views.
 * OnOpen must come first, since it sets the context that the other handlers use.
 */
#include "game/multiplayer/chat/screens/chat_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_text.h"

namespace game {
namespace {

/// A line break in a peer's text would start a line that looks like another player's.
std::string OnOneLine(std::string text) {
    // Each character is replaced by one space, so the length stays the same: a carriage return
    // followed by a line feed becomes two spaces.
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return text;
}

} // namespace

// The name is flattened as well as the message, since a break in either would split the row. A
// line sent at 9:05 begins with "[09:05]", as both numbers are padded to two digits.
void ChatLineView::Init(const ChatShortMsg& line) {
    senderId = line.senderId;
    const DateTime::Calendar at = line.time.ToCalendar();
    text->SetText(
        fmt::format("[{:02}:{:02}] <{}> {}", at.hour, at.minute, OnOneLine(line.SendFrom), OnOneLine(line.Message)));
}

void ChatLineView::OpenSender() const {
    SenderOpener()(senderId);
}

// The static local gives all rows one shared opener, so setting it once also serves rows made
// later.
Callback<UID>& ChatLineView::SenderOpener() {
    static Callback<UID> opener;
    return opener;
}

void UIChatChannelButton::Init(Callback<const std::string&> selected, Callback<const std::string&> closed,
                               std::string chatId, const std::string& title) {
    onChatSelected = std::move(selected);
    onChatClosed = std::move(closed);
    chatID = std::move(chatId);
    label->SetText(title);
    NotificationIconShowOrHide(false);
    ActiveChannel(false);
}

void UIChatChannelButton::ActiveChannel(bool active) {
    toggleImage->SetActive(active);
    closeBtn->SetActive(active && chatID != ChatsContext::GeneralChatID);
    // The badge is hidden whether the tab becomes active or not, so an unread count has to be set
    // after this call, as UpdateChatTabsList does.
    NotificationIconShowOrHide(false);
}

void UIChatChannelButton::NewMessageEvent(int unread) {
    unreadCount->SetText(std::to_string(unread));
    NotificationIconShowOrHide(unread > 0);
}

void UIChatChannelButton::NotificationIconShowOrHide(bool show) {
    notificationIcon->SetActive(show);
}

void UIChatChannelButton::OnSelect() const {
    if (onChatSelected)
        onChatSelected(chatID);
}

void UIChatChannelButton::OnCloseSelected() const {
    if (onChatClosed)
        onChatClosed(chatID);
}

void UIChatChannelButton::Dispose() {
    onChatSelected = nullptr;
    onChatClosed = nullptr;
}

void UISelectChatChanelWidget::Init(Callback<const std::string&> selected, Callback<const std::string&> closed) {
    onChatSelected = std::move(selected);
    onChatClosed = std::move(closed);
}

void UISelectChatChanelWidget::UpdateChatTabsList(const std::vector<Channel>& channels, std::string_view currentId) {
    // The callbacks are dropped before the nodes are destroyed; after that, OnSelect and
    // OnCloseSelected on an old tab do nothing. A Ref can be empty here, hence the check.
    for (const Ref<UIChatChannelButton>& tab : spawnedButtons)
        if (tab)
            tab->Dispose();
    spawnedButtons.clear();
    channelsContent->DestroyChildren();
    for (const Channel& channel : channels) {
        UIChatChannelButton& tab = InstantiateChatSelector(channel);
        tab.ActiveChannel(channel.chatId == currentId);
        // A channel with 3 unread lines gets a badge reading "3", and one with 0 keeps it hidden.
        // The current channel is left out because its lines are on screen.
        if (channel.chatId != currentId)
            tab.NewMessageEvent(channel.unread);
    }
}

UIChatChannelButton& UISelectChatChanelWidget::InstantiateChatSelector(const Channel& channel) {
    UIChatChannelButton& tab = tabTemplate.Create(*channelsContent);
    tab.Init(Bind(this, &UISelectChatChanelWidget::OnChatItemSelected),
             Bind(this, &UISelectChatChanelWidget::OnChatItemClosed), channel.chatId, channel.title);
    spawnedButtons.emplace_back(&tab);
    return tab;
}

UIChatChannelButton& UISelectChatChanelWidget::AddNewChatTab(const Channel& channel, bool mark) {
    UIChatChannelButton& tab = InstantiateChatSelector(channel);
    SelectChatButtonItem(tab);
    // The mark comes after the selection, which would otherwise hide it again.
    if (mark)
        tab.NotificationIconShowOrHide(true);
    return tab;
}

void UISelectChatChanelWidget::SelectChatButtonItem(UIChatChannelButton& tab) {
    for (const Ref<UIChatChannelButton>& other : spawnedButtons)
        if (other)
            other->ActiveChannel(false);
    tab.ActiveChannel(true);
}

// The tab is marked at once, before the owner is told, so the click shows even if the switch takes
// time. The owner's rebuild of the tabs then settles which one is active.
void UISelectChatChanelWidget::OnChatItemSelected(const std::string& chatId) {
    const auto tab = std::ranges::find(spawnedButtons, chatId, [](const auto& button) { return button->ChatID(); });
    if (tab != spawnedButtons.end())
        SelectChatButtonItem(**tab);
    if (onChatSelected)
        onChatSelected(chatId);
}

void UISelectChatChanelWidget::OnChatItemClosed(const std::string& chatId) {
    if (onChatClosed)
        onChatClosed(chatId);
}

void AddNewChatItemView::Init(Callback<AddNewChatItemView&> selected, std::string chatId, ChatType chatType,
                              const std::string& title) {
    onSelected = std::move(selected);
    chatID = std::move(chatId);
    type = chatType;
    label->SetText(title);
}

void AddNewChatItemView::OnPointerClick() {
    if (onSelected)
        onSelected(*this);
}

void AddNewChatItemView::Dispose() {
    onSelected = nullptr;
    chatID.clear();
    label->SetText("");
}

void AddNewChatWidget::Init(Callback<const std::string&> selected) {
    CallbackOnChatSelected = std::move(selected);
}

// Rows are made anew on each call, so the list matches the ids passed in. With three channels of
// which one is open, two rows are made and the empty text stays hidden; it shows when no row is
// made.
void AddNewChatWidget::UpdateChatList(const std::vector<std::string>& openIds,
                                      const std::vector<ChatButtonData>& channels) {
    for (const Ref<AddNewChatItemView>& row : spawnedItemsContent->GetComponentsInChildren<AddNewChatItemView>())
        row->Dispose();
    spawnedItemsContent->DestroyChildren();
    int offered = 0;
    for (const ChatButtonData& channel : channels) {
        if (std::ranges::find(openIds, channel.ChatID) != openIds.end())
            continue;
        itemTemplate.Create(*spawnedItemsContent)
            .Init(Bind(this, &AddNewChatWidget::OnChatItemSelect), channel.ChatID, channel.Type, channel.title);
        ++offered;
    }
    emptyText->GetNode().SetActive(offered == 0);
    LogInfo("{} channels to open", offered);
}

void AddNewChatWidget::OnChatItemSelect(AddNewChatItemView& row) {
    // The id is copied so that it stays valid for the callback even if the callback leads to the
    // row being destroyed.
    const std::string chatId = row.ChatID();
    CloseWindow();
    if (CallbackOnChatSelected)
        CallbackOnChatSelected(chatId);
}

void AddNewChatWidget::CloseWindow() {
    GetNode().SetActive(false);
}

void ChatView::WriteMessage(const ChatShortMsg& line) {
    lineTemplate.Create(*chatView).Init(line);
}

void ChatView::ClearChatHistory() const {
    chatView->DestroyChildren();
}

void ChatView::ClearMessageInput() const {
    input->SetText("");
}

void ChatView::RefreshContentLayout() const {
    // Position zero is the bottom end, where the newest line is. The layout looks the scroll view
    // up in the list's node, so it is checked before use.
    if (scroll)
        scroll->SetNormalizedPosition({0, 0});
}

// Start runs only for a context made here. Calling it again on one that was found would subscribe
// RejoinAll a second time, and each new connection would then rejoin the channels twice.
std::shared_ptr<ChatsContext> ChatDialog::CreateChatContextOrGet(GameContext& game) {
    if (auto found = game.TryGet<ChatsContext>())
        return found;
    const auto chats = std::make_shared<ChatsContext>(ChatConfigProvider::Provide());
    game.Attach(chats);
    chats->Start();
    return chats;
}

void ChatDialog::OnOpen(std::string chatId) {
    chats = CreateChatContextOrGet(*ctx);
    chats->OnCurrentChatMessageReceived =
        Callback<const ChatShortMsg&>(Bind(this, &ChatDialog::OnNewMessageReceived)).Weak();
    chatTabsWidget->Init(Bind(this, [this](const std::string& id) { OnChatSelected(id); }),
                         Bind(this, [this](const std::string& id) { OnChatClosed(id); }));
    addNewChatWindow->Init(Bind(this, [this](const std::string& id) { OnChatSelected(id); }));
    UntrackChatContext = ctx->Track<ChatsContext>(Bind(this, &ChatDialog::OnChatContextChanged));
    addNewChatWindow->GetNode().SetActive(false);
    chatSettingsWidget->GetNode().SetActive(false);
    SetSettingsToggle();
    // Former club channels go before the selection, so none of them is left as a tab or as the
    // current channel when the views are first built.
    CloseChannelsOfFormerClubs();
    OnChatSelected(std::move(chatId));
}

void ChatDialog::SetSettingsToggle() {
    chatSettingsWidget->previewChatVisibleToogle->SetOnSilently(ChatConfig::IsPreviewChatVisible());
    chatSettingsWidget->onPreviewChanged = Bind(this, &ChatDialog::SetPreviewChatVisibilitySetting);
}

void ChatDialog::OnBackButtonAction() {
    if (chatSettingsWidget->GetNode().IsActive())
        return chatSettingsWidget->GetNode().SetActive(false);
    if (addNewChatWindow->GetNode().IsActive())
        return addNewChatWindow->CloseWindow();
    Close();
}

// This and ShowAddNewChatWidget each hide the other's panel before toggling their own, so the two
// are not open together. A second press hides the panel again.
void ChatDialog::OpenChatSettings() {
    addNewChatWindow->CloseWindow();
    chatSettingsWidget->GetNode().SetActive(!chatSettingsWidget->GetNode().IsActive());
}

void ChatDialog::SetPreviewChatVisibilitySetting(bool visible) {
    ChatConfig::ShowOrHidePreviewChat(visible);
}

// The id is built from the club's name, so moving to another club gives another channel id. The
// result is empty while there is no profile or no club.
std::optional<ChatButtonData> ChatDialog::ClubChannel() const {
    const auto& profile = ctx->CurrentPlayerProfile();
    if (!profile || !profile->HasClub())
        return std::nullopt;
    return ChatButtonData{std::string(ChatConfig::ChatClubPrefix) + profile->club, ChatType::CHAT_TYPE_CLUB,
                          profile->club};
}

std::vector<ChatButtonData> ChatDialog::Channels() const {
    std::vector<ChatButtonData> channels = chats->Config.DefaultChannels();
    if (std::optional<ChatButtonData> club = ClubChannel())
        channels.push_back(*std::move(club));
    return channels;
}

void ChatDialog::CloseChannelsOfFormerClubs() {
    const std::optional<ChatButtonData> club = ClubChannel();
    // ChatIds returns a copy, so closing a channel inside the loop is allowed. After a move from
    // club "Red" to "Blue", the id ending in "Red" differs from the one built now and is closed;
    // without a club, all club channels are.
    for (const std::string& id : chats->ChatIds())
        if (ChatConfig::ProviderTypeByChatID(id) == ChatType::CHAT_TYPE_CLUB && (!club || id != club->ChatID))
            chats->DisconnectOrCloseChat(id);
}

// Both links from the context to this dialog are cut, as the context outlives it. The channels
// stay joined and go on counting unread lines. The checks cover a dialog whose OnOpen has not run.
void ChatDialog::OnDialogClose() {
    if (UntrackChatContext)
        UntrackChatContext();
    if (chats)
        chats->OnCurrentChatMessageReceived = nullptr;
}

Task<> ChatDialog::OnChatSelected(std::string chatId) {
    addNewChatWindow->CloseWindow();
    if (!Services::Get<ChatService>()->IsConnected())
        status->SetText("Connecting to the chat...");
    // If the join fails, the context keeps its former current channel, so the rebuild below shows
    // that one again under the status text. Either result replaces the "Connecting" text.
    const auto controller = co_await chats->SwitchChat(chatId);
    status->SetText(controller ? "" : "The chat is not available right now.");
    if (chats->CurrentChatChannel)
        LogInfo("Chat selected {}:{}", chatId, chats->CurrentChatChannel->ChatID());
    UpdateChatTabsView();
    UpdateChatHistoryView();
    SetInteractableNewChatButton();
}

void ChatDialog::OnChatClosed(std::string chatId) {
    // Closing the current channel makes the context fall back to the first open one; the selection
    // that follows then moves to "main", joining it if it is not open.
    chats->DisconnectOrCloseChat(chatId);
    OnChatSelected(ChatsContext::GeneralChatID);
}

void ChatDialog::SendMessageHandle() {
    const std::string text = chatUI.input->GetText();
    // An empty text passes this test too, so neither nothing nor a row of spaces is sent.
    if (std::ranges::all_of(text, [](char c) { return c == ' '; }))
        return;
    // The input is cleared only when a current channel took the text; otherwise the player's words
    // stay there to be sent later.
    if (chats->SendMessageToCurrentChat(text))
        chatUI.ClearMessageInput();
}

void ChatDialog::ShowAddNewChatWidget() {
    chatSettingsWidget->GetNode().SetActive(false);
    // The list is filled before it is shown, so channels opened or closed since the last time are
    // taken into account.
    addNewChatWindow->UpdateChatList(chats->ChatIds(), Channels());
    addNewChatWindow->GetNode().SetActive(!addNewChatWindow->GetNode().IsActive());
}

void ChatDialog::OnChatContextChanged(ChatsContext&) {
    // After the socket came back the lines are those of the history, so the log is built again from them.
    UpdateChatTabsView();
    UpdateChatHistoryView();
    SetInteractableNewChatButton();
}

void ChatDialog::OnNewMessageReceived(const ChatShortMsg& line) {
    chatUI.WriteMessage(line);
    chatUI.RefreshContentLayout();
}

void ChatDialog::UpdateChatTabsView() {
    std::vector<UISelectChatChanelWidget::Channel> channels;
    for (const std::string& id : chats->ChatIds()) {
        // A tab reads as its channel's id; the id of a conversation of two is their two long ids, which say nothing.
        const bool twoPlayers = id.find(ChatConfig::ChatPrivateConversationSeparator) != id.npos;
        // Find can be used without a check, because an id listed by ChatIds has its controller in
        // the context.
        channels.push_back({id, twoPlayers ? "Private" : id, chats->Find(id)->unread});
    }
    const auto current = chats->CurrentChatChannel;
    chatTabsWidget->UpdateChatTabsList(channels, current ? current->ChatID() : std::string());
}

void ChatDialog::SetInteractableNewChatButton() {
    const std::vector<ChatButtonData> channels = Channels();
    // The button works while at least one configured channel or the club's channel is not open.
    // With all defaults open and no club it is off; joining a club turns it on at the next update.
    NewChatButton->interactable =
        std::ranges::any_of(channels, [&](const ChatButtonData& channel) { return !chats->Find(channel.ChatID); });
}

void ChatDialog::UpdateChatHistoryView() {
    chatUI.ClearChatHistory();
    if (const auto current = chats->CurrentChatChannel) {
        for (const ChatShortMsg& line : current->RawMessages())
            chatUI.WriteMessage(line);
        current->ClearDirtyFlag();
        // The whole log is on screen now, so the count starts again from zero for when another
        // channel becomes current.
        current->unread = 0;
    }
    chatUI.RefreshContentLayout();
}

} // namespace game
