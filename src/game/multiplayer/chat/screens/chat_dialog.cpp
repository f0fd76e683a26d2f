#include "game/multiplayer/chat/screens/chat_dialog.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/social/profiles/screens/social_dialog.h"

namespace game {
namespace {

/// A line break in a peer's text would start a line that looks like another player's.
std::string OnOneLine(std::string text) {
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return text;
}

} // namespace

void ChatLineView::Init(const ChatShortMsg& line) {
    senderId = line.senderId;
    sender->SetText(OnOneLine(line.SendFrom));
    const DateTime::Calendar at = line.time.ToCalendar();
    time->SetText(fmt::format("{:02}:{:02}", at.hour, at.minute));
    message->SetText(OnOneLine(line.Message));
}

void ChatLineView::OpenSender() const {
    OpenSocialProfile(senderId);
}

void ChatTabView::Init(const std::string& title, int unread, bool current, Action select) {
    label->SetText(title);
    unreadBadge->SetActive(unread > 0);
    unreadCount->SetText(std::to_string(unread));
    currentMark->SetActive(current);
    onSelect = std::move(select);
}

std::shared_ptr<ChatsContext> ChatDialog::ChatsOf(GameContext& game) {
    if (auto found = game.TryGet<ChatsContext>())
        return found;
    const auto chats = std::make_shared<ChatsContext>(ChatConfigProvider::Provide());
    game.Attach(chats);
    chats->Start();
    return chats;
}

void ChatDialog::OnOpen(std::string chatId) {
    chats = ChatsOf(*ctx);
    chats->OnCurrentChatMessageReceived =
        Callback<const ChatShortMsg&>(Bind(this, &ChatDialog::OnNewMessageReceived)).Weak();
    untrack = ctx->Track<ChatsContext>(Bind(this, &ChatDialog::OnChatsChanged));
    addListPanel->SetActive(false);
    chatSettingsWidget->SetActive(false);
    previewChatVisibleToogle->SetOnSilently(ChatConfig::IsPreviewChatVisible());
    CloseChannelsOfFormerClubs();
    SelectChat(std::move(chatId));
}

void ChatDialog::BackButtonActions() {
    if (chatSettingsWidget->IsActive())
        return chatSettingsWidget->SetActive(false);
    if (addListPanel->IsActive())
        return addListPanel->SetActive(false);
    Close();
}

void ChatDialog::OpenChatSettings() {
    addListPanel->SetActive(false);
    chatSettingsWidget->SetActive(!chatSettingsWidget->IsActive());
}

void ChatDialog::SetPreviewChatVisibilitySetting(bool visible) {
    ChatConfig::ShowOrHidePreviewChat(visible);
}

std::optional<ChatButtonData> ChatDialog::ClubChannel() const {
    const auto& profile = ctx->currentPlayerProfile;
    if (!profile || !profile->HasClub())
        return std::nullopt;
    return ChatButtonData{std::string(wire::chatClubPrefix) + profile->club, ChatType::CHAT_TYPE_CLUB, profile->club};
}

void ChatDialog::CloseChannelsOfFormerClubs() {
    const std::optional<ChatButtonData> club = ClubChannel();
    for (const std::string& id : chats->ChatIds())
        if (ChatConfig::ProviderTypeByChatID(id) == ChatType::CHAT_TYPE_CLUB && (!club || id != club->ChatID))
            chats->DisconnectOrCloseChat(id);
}

void ChatDialog::OnDialogClose() {
    if (untrack)
        untrack();
    if (chats)
        chats->OnCurrentChatMessageReceived = nullptr;
}

Task<> ChatDialog::SelectChat(std::string chatId) {
    addListPanel->SetActive(false);
    if (!Services::Get<ChatService>()->IsConnected())
        status->SetText("Connecting to the chat...");
    const auto controller = co_await chats->SwitchChat(chatId);
    status->SetText(controller ? "" : "The chat is not available right now.");
    UpdateChatTabsView();
    UpdateChatHistoryView();
}

void ChatDialog::CloseCurrentChat() {
    if (!chats->CurrentChatChannel)
        return;
    chats->DisconnectOrCloseChat(chats->CurrentChatChannel->ChatID());
    SelectChat(ChatsContext::GeneralChatID);
}

void ChatDialog::SendMessageHandle() {
    const std::string text = input->GetText();
    if (std::ranges::all_of(text, [](char c) { return c == ' '; }))
        return;
    if (chats->SendMessageToCurrentChat(text))
        input->SetText("");
}

void ChatDialog::ToggleAddList() {
    chatSettingsWidget->SetActive(false);
    UpdateAddList();
    addListPanel->SetActive(!addListPanel->IsActive());
}

void ChatDialog::OnChatsChanged(ChatsContext&) {
    // After the socket came back the lines are those of the history, so the log is built again from them.
    UpdateChatTabsView();
    UpdateChatHistoryView();
}

void ChatDialog::OnNewMessageReceived(const ChatShortMsg& line) {
    lineTemplate.Create(*lines).Init(line);
    ScrollToBottom();
}

void ChatDialog::UpdateChatTabsView() {
    tabs->DestroyChildren();
    for (const std::string& id : chats->ChatIds()) {
        const auto controller = chats->Find(id);
        const bool current = controller == chats->CurrentChatChannel;
        const std::optional<ChatButtonData> club = ClubChannel();
        const std::string title = controller->IsPrivate()      ? "Private"
                                  : club && club->ChatID == id ? club->title
                                                               : chats->Config.TitleOf(id);
        tabTemplate.Create(*tabs).Init(title, current ? 0 : controller->unread, current,
                                       Bind(this, [this, id] { SelectChat(id); }));
    }
    const auto current = chats->CurrentChatChannel;
    closeChatButton->SetActive(current && current->ChatID() != ChatsContext::GeneralChatID);
    const std::optional<ChatButtonData> club = ClubChannel();
    newChatButton->SetActive(!chats->IsMaxActiveChats() || (club && !chats->Find(club->ChatID)));
}

void ChatDialog::UpdateChatHistoryView() {
    lines->DestroyChildren();
    if (const auto current = chats->CurrentChatChannel) {
        for (const ChatShortMsg& line : current->RawMessages())
            lineTemplate.Create(*lines).Init(line);
        current->ClearDirtyFlag();
        current->unread = 0;
    }
    ScrollToBottom();
}

void ChatDialog::UpdateAddList() {
    addList->DestroyChildren();
    std::vector<ChatButtonData> channels = chats->Config.DefaultChannels();
    if (std::optional<ChatButtonData> club = ClubChannel())
        channels.push_back(*std::move(club));
    for (const ChatButtonData& channel : channels) {
        if (chats->Find(channel.ChatID))
            continue;
        tabTemplate.Create(*addList).Init(channel.title, 0, false,
                                          Bind(this, [this, id = channel.ChatID] { SelectChat(id); }));
    }
}

void ChatDialog::ScrollToBottom() {
    if (scroll)
        scroll->SetNormalizedPosition({0, 0});
}

} // namespace game
