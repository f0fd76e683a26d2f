/*
 * Runs what a player sees of the others while driving in a room: chat, player list, kick dialog
 * and the name tags over cars. NetworkGameplayWidget ties it together: it toggles the two panels
 * so that one closes before the other opens, and moves input between them and the car. The chat
 * and the list poll from Update and rebuild their rows when a cached version or snapshot no longer
 * matches the room's state. A kick goes from a row to the dialog, whose chosen reason is sent
 * through the network manager. Tags are created and moved in LateUpdate.
 */
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"

#include "engine/async/time.h"
#include "engine/async/tween/tween.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/ui_group.h"
#include "game/core/profiles/avatar_provider.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/states/input_state_mashine.h"
#include "game/multiplayer/rooms/network_room_views.h"
#include "game/ui/theme/theme.h"

namespace game {

// The limits are inclusive and tested in rising order, so the first match decides: 180 gives three
// bars, 181 gives two.
int PingBars(int pingMs) {
    if (pingMs <= 100)
        return 4;
    if (pingMs <= 180)
        return 3;
    if (pingMs <= 250)
        return 2;
    if (pingMs <= 280)
        return 1;
    return 0;
}

void BillboardNickname::SetupName(const std::string& newName, const std::string& club, const std::string& avatar) {
    userName->SetText(newName);
    // An empty club hides the whole panel, so no blank plate hangs beside the name.
    clubPanel->SetActive(!club.empty());
    clubName->SetText(club);
    const std::shared_ptr<Texture> picture = AvatarProvider::Get(avatar);
    avatarImg->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
}

// The distance becomes a share t from 0 to 1 that blends both offset and scale. With the default
// settings a camera 50 away gives t = 0.5, so the tag stands 4.1 above the car at scale 3; beyond
// 100 nothing grows further.
std::pair<Vec3, float> BillboardNickname::Placement(const Settings& settings, float cameraDistance) {
    // The zero test comes first because the division would otherwise have no valid result.
    const float t = settings.maxCameraDistance == 0 ? 0 : Clamp01(cameraDistance / settings.maxCameraDistance);
    const Vec3 offset =
        settings.minDistancePosition + (settings.maxDistancePosition - settings.minDistancePosition) * t;
    const float scale = settings.objectScale * (settings.minScale + (settings.maxScale - settings.minScale) * t);
    return {offset, scale};
}

void BillboardNickname::Follow(const Camera& camera) {
    // Destroying the node empties the reference that NetworkGameplayWidget keeps, and its next
    // LateUpdate sweeps that entry out.
    if (!target)
        return GetNode().Destroy(); // the car is gone
    const Vec3 camPosition = camera.GetNode().Position();
    const auto [offset, scale] = Placement(settings, glm::distance(target->Position(), camPosition));
    const Vec3 screen = camera.WorldToScreenPoint(target->Position() + offset);
    // A point behind the camera can still project to screen coordinates, so depth decides
    // visibility. Only the inner node is switched, which lets this component bring it back later.
    tag->SetActive(screen.z > 0);
    if (screen.z <= 0)
        return;
    GetNode().SetPosition({screen.x, screen.y, 0});
    // The tag grows with distance in the world, as a sign would be made larger to be read from afar; on the
    // screen that keeps it legible without covering a car close by.
    const float onScreen = std::clamp(scale * 12 / std::max(screen.z, 1.f), 0.55f, 1.f);
    // A scale of 3 at depth 50 gives 3 * 12 / 50 = 0.72. Close up the result is capped at 1, far
    // away it stops at 0.55, and the depth floor of 1 keeps the division from blowing up near the
    // camera.
    GetNode().SetLocalScale(Vec3(onScreen));
}

void ChatWidget::Init(Action onShow, Ref<Node> marker) {
    OnShowCallback = std::move(onShow);
    spriteNewMessage = std::move(marker);
}

void ChatWidget::ShowHide() {
    if (isShowed)
        Hide();
    else
        Show();
}

void ChatWidget::Show() {
    isShowed = true;
    if (spriteNewMessage)
        spriteNewMessage->SetActive(false);
    // A hide still fading would otherwise reach its completion and switch off the panel that was
    // just shown.
    KillTweens(hideAnim);
    UiGroup& group = GetNode().GetOrAddComponent<UiGroup>();
    GetNode().SetActive(true);
    group.interactable = true;
    // It takes keys from its first frame, so it never starts unseen: whatever is typed at once must land.
    group.alpha = std::max(group.alpha, 0.4f);
    TweenField(group, group.alpha, 1.f, theme::fadeDuration).SetId(showAnim);
    if (OnShowCallback)
        OnShowCallback();
}

// The flag drops at once while the node stays active until the fade ends, so IsShowed tells the
// intended state and not what is still on screen.
void ChatWidget::Hide() {
    isShowed = false;
    if (spriteNewMessage)
        spriteNewMessage->SetActive(false);
    KillTweens(showAnim);
    UiGroup& group = GetNode().GetOrAddComponent<UiGroup>();
    // Input is cut before the fade, so a panel on its way out takes no more clicks or text.
    group.interactable = false;
    // The fade starts from the current alpha, so hiding a half-shown panel does not flash it to
    // full first.
    TweenField(group, group.alpha, 0.f, theme::fadeDuration).SetId(hideAnim).OnComplete(Bind(this, [this] {
        GetNode().SetActive(false);
    }));
}

void NetworkChatWidget::Start() {
    // Opening the panel thereby marks the messages as read.
    chatWidget->Init(Bind(this, &NetworkChatWidget::ApplyReadedMessagesCount), spriteNewMessage);
    spriteNewMessage->SetActive(false);
}

void NetworkChatWidget::Send() {
    if (!chat || !chatInput || chatInput->GetText().empty())
        return;
    chat->Send(chatInput->GetText());
    chatInput->SetText("");
}

void NetworkChatWidget::ApplyReadedMessagesCount() {
    if (chat)
        chat->ApplyReadedMessagesCount();
    // No longer matching any drawn version, this makes the next Update redraw and refresh the
    // unread count; being negative, it also keeps that redraw from counting as a new message.
    shownVersion = -1;
}

void NetworkChatWidget::Update() {
    // The room's views may appear after this widget, so the lookup repeats each frame until a chat
    // is found.
    if (!chat)
        if (const Ref<NetworkRoomViews> views = NetworkRoomViews::instance)
            chat = views->chat;
    // Comparing versions spares rebuilding every line on each frame.
    if (!chat || chat->version == shownVersion)
        return;
    // Negative means a first draw or a redraw forced by opening the chat, neither of which should
    // light the marker.
    const bool arrived = shownVersion >= 0;
    shownVersion = chat->version;
    // This has to come before RedrawChat, which writes the unread count.
    if (chatWidget->IsShowed())
        chat->ApplyReadedMessagesCount();
    RedrawChat();
    // Every line that comes lights the marker, also the player's own, unless the chat is open to read it.
    if (arrived)
        spriteNewMessage->SetActive(!chatWidget->IsShowed());
}

// Rebuilds all lines from scratch and needs a chat to be set; Update checks that before calling.
void NetworkChatWidget::RedrawChat() {
    chatLines->DestroyChildren();
    for (const std::string& line : chat->messages)
        lineTemplate.Create(*chatLines).text->SetText(line);
    chatLinesCount->SetText(std::to_string(chat->Unread()));
}

void PingIndicatorImage::UpdatePingIndicator(int ping) {
    textPing->SetText(fmt::format("{} ms", ping));
    const int bars = PingBars(ping);
    const Color lit = bars >= 3 ? theme::color::success : bars >= 1 ? theme::color::accent : theme::color::danger;
    // The counter rises before the comparison, so bars are numbered from 1: at 120 ms three are
    // lit and the fourth is muted.
    for (int i = 0; const Ref<UiImage>& bar : {indicator1, indicator2, indicator3, indicator4})
        bar->color = ++i <= bars ? lit : theme::color::muted.WithAlpha(0.35f);
    textPing->color = lit;
}

void UserListScrollItem::Init(const RoomActor& player, bool canKick, Action updateList) {
    // The row keeps the actor's number and looks the player up anew for each ping, so it holds no
    // pointer into a room list that may change.
    actor = player.actor;
    nickname = player.nickname;
    OnKickPlayer = std::move(updateList);
    userNameText->SetText(player.nickname);
    kickButton->SetActive(canKick);
    // Fills the indicator right away instead of leaving it blank until the first repeated call.
    UpdatePing();
    CallRepeatedly(pingEvery, pingEvery, Bind(this, &UserListScrollItem::UpdatePing));
}

void UserListScrollItem::UpdatePing() {
    // Stays 0 when the player has left, has no ping property, or has one that is not an integer.
    int ms = 0;
    if (const RoomActor* player = client->FindActor(actor)) {
        const auto ping = player->properties.find("Ping");
        if (ping != player->properties.end() && ping->second.IsInteger())
            ms = static_cast<int>(ping->second.AsInteger());
    }
    pingIndicator->UpdatePingIndicator(ms);
}

void UserListScrollItem::KickPlayer() {
    LogInfo("Player:{}", nickname);
    UI().Open<KickReasonDialog>(WhenClosed(OnKickPlayer), actor, nickname);
}

void RoomPlayersWidget::Start() {
    CallRepeatedly(1, activityEvery, Bind(this, &RoomPlayersWidget::UpdateWidgetActivity));
}

void RoomPlayersWidget::ShowHide() {
    if (isShowed)
        Hide();
    else
        Show();
}

void RoomPlayersWidget::Show() {
    isShowed = true;
    GetNode().SetActive(true);
    UpdateList();
}

void RoomPlayersWidget::Hide() {
    isShowed = false;
    GetNode().SetActive(false);
}

// Gives the snapshot that UpdateList stores and the two update checks compare against. Without a
// room the list is empty. The order of actors counts in the comparison, so a reordering rebuilds
// the rows too.
std::pair<std::vector<int>, bool> RoomPlayersWidget::Listed() const {
    std::vector<int> others;
    if (client->room)
        for (const RoomActor& player : client->room->actors)
            if (player.actor != client->LocalActor())
                others.push_back(player.actor);
    return {others, client->IsMasterClient()};
}

void RoomPlayersWidget::UpdateList() {
    // Stored before anything else, early return included, so the checks in Update settle and do
    // not rebuild every frame.
    listed = Listed();
    // Cleared before the room test, so losing the room leaves no old rows behind.
    content->DestroyChildren();
    if (!client->room)
        return;
    const bool master = listed.second;
    masterText->SetText(!master                ? ""
                        : listed.first.empty() ? "You lead this room. Nobody else is here yet."
                                               : "You lead this room, and can send a player out.");
    for (const int actor : listed.first)
        if (const RoomActor* player = client->FindActor(actor))
            playerRow.Create(*content).Init(*player, master, Bind(this, &RoomPlayersWidget::UpdateList));
}

void RoomPlayersWidget::UpdateWidgetActivity() {
    // Compares only the master half of the snapshot; Update watches the player half.
    if (isShowed && Listed().second != listed.second)
        UpdateList();
}

void RoomPlayersWidget::Update() {
    // Who is in the room changes while the list is open; their pings each row follows by itself.
    if (isShowed && Listed().first != listed.first)
        UpdateList();
}

void NetworkGameplayWidget::Init(std::shared_ptr<InputStateMashine> input) {
    inputStateMachine = std::move(input);
}

void NetworkGameplayWidget::OnEnable() {
    // Decides on each enable whether the buttons appear; Update afterwards only takes them away.
    networkButtonsCanvasGroup->SetActive(client->InRoom());
    chatWidget->chatWidget->GetNode().SetActive(false);
    roomPlayersWidget->GetNode().SetActive(false);
    MainInputManager::ins->OnRoomChat.Subscribe(Bind(this, &NetworkGameplayWidget::ShowHideChat));
    MainInputManager::ins->OnRoomPlayers.Subscribe(Bind(this, &NetworkGameplayWidget::ShowHideRoomPlayers));
}

void NetworkGameplayWidget::OnDisable() {
    // The input manager may already be gone when this widget is disabled.
    if (MainInputManager::ins) {
        MainInputManager::ins->OnRoomChat.UnsubscribeAll(*this);
        MainInputManager::ins->OnRoomPlayers.UnsubscribeAll(*this);
    }
}

bool NetworkGameplayWidget::AnyPanelShown() const {
    return chatWidget->chatWidget->IsShowed() || roomPlayersWidget->IsShowed();
}

void NetworkGameplayWidget::ShowHideChat() {
    if (!networkButtonsCanvasGroup->IsActive())
        return; // not in a room
    ChatWidget& chat = *chatWidget->chatWidget;
    if (roomPlayersWidget->IsShowed())
        roomPlayersWidget->Hide();
    chat.ShowHide();
    // Must follow the toggle, because FollowPanels reads which panels are shown. When the chat has
    // just closed, the node passed here goes unused.
    FollowPanels(chatWidget->chatInput->GetNode());
    // Who opens the chat from the keyboard means to type; the pad's A opens the keys on the field.
    const Ref<const InputDevice> device = MainInputManager::ins->GetLastUsedDevice();
    if (chat.IsShowed() && device && device->kind == DeviceKind::Keyboard)
        chatWidget->chatInput->BeginEditing();
}

void NetworkGameplayWidget::ShowHideRoomPlayers() {
    if (!networkButtonsCanvasGroup->IsActive())
        return;
    if (chatWidget->chatWidget->IsShowed())
        chatWidget->chatWidget->Hide();
    roomPlayersWidget->ShowHide();
    // Selects the last selectable among the room's buttons, so the group must contain at least
    // one.
    FollowPanels(networkButtonsCanvasGroup->GetComponentsInChildren<Selectable>().back()->GetNode());
}

// The result lets a caller tell whether the request to close was used up here.
bool NetworkGameplayWidget::HidePanels() {
    if (!AnyPanelShown())
        return false;
    if (chatWidget->chatWidget->IsShowed())
        chatWidget->chatWidget->Hide();
    if (roomPlayersWidget->IsShowed())
        roomPlayersWidget->Hide();
    FollowPanels(nullptr);
    return true;
}

void NetworkGameplayWidget::FollowPanels(Ref<Node> select) {
    const bool open = AnyPanelShown();
    // While driving the room's buttons are the pointer's alone, or the pad's A would press them.
    for (const Ref<Selectable>& button : networkButtonsCanvasGroup->GetComponentsInChildren<Selectable>())
        button->navigation.mode = open ? Navigation::Mode::Automatic : Navigation::Mode::None;
    if (open) {
        // The state machine is absent until Init has run; selection and navigation work without
        // it.
        if (inputStateMachine)
            inputStateMachine->Change<InputStateUI>();
        Focus::Get().Select(std::move(select));
        return;
    }
    // Ends typing before the driving state returns, so the text field does not go on editing while
    // the car is driven.
    if (chatWidget->chatInput->IsEditing())
        chatWidget->chatInput->EndEditing();
    Focus::Get().Select(nullptr);
    if (inputStateMachine)
        inputStateMachine->Change<InputStateGameplay>();
}

void NetworkGameplayWidget::Update() {
    // A room that is lost, or that the player was sent out of, takes its buttons with it. Who has the keys is for
    // the message that says so.
    if (networkButtonsCanvasGroup->IsActive() && !client->InRoom()) {
        // The panels are hidden directly and not through HidePanels, which would also hand input
        // back to the car.
        if (chatWidget->chatWidget->IsShowed())
            chatWidget->chatWidget->Hide();
        if (roomPlayersWidget->IsShowed())
            roomPlayersWidget->Hide();
        networkButtonsCanvasGroup->SetActive(false);
    }
}

void NetworkGameplayWidget::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<NetworkRoomViews> views = NetworkRoomViews::instance;
    if (!camera || !views)
        return;
    for (const Ref<NetworkPlayerCar>& car : views->Cars()) {
        // One tag per view: a car without a target yet is tried again next frame, and the name,
        // club and avatar are read only when its tag is created.
        if (!car->nicknameTarget || tags.contains(car->viewId))
            continue;
        BillboardNickname& tag = tagTemplate.Create(*tagsLayer);
        tag.SetupName(car->playerName, car->playerClub, car->avatar);
        tag.SetTarget(car->nicknameTarget);
        tags[car->viewId] = tag;
    }
    // Entries whose tag was destroyed go before the loop below dereferences them.
    std::erase_if(tags, [](const auto& entry) { return !entry.second; });
    for (const auto& [view, tag] : tags)
        tag->Follow(*camera);
}

void KickReasonItemView::Init(const std::string& text, bool isMy) {
    isMyReason = isMy;
    // For the master's own reason the text is just a label and the reason itself comes from the
    // saved settings, so the row reads like "My reason: too slow".
    reason = isMy ? SettingsAssistant::myKickReason.Get() : text;
    resonText->SetText(isMy ? fmt::format("{}: {}", text, reason) : reason);
    editPanel->SetActive(false);
    editButton->SetActive(isMy);
    if (isMy)
        inputMyReason->SetText(reason);
}

void KickReasonItemView::EditMyReason() {
    editPanel->SetActive(true);
    Focus::Get().Select(inputMyReason->GetNode());
}

// Updates the setting, the row's copy and its label together, then returns focus to the edit
// button, since the field that had it is now hidden.
void KickReasonItemView::SaveMyReason() {
    editPanel->SetActive(false);
    SettingsAssistant::myKickReason.Set(inputMyReason->GetText());
    reason = inputMyReason->GetText();
    resonText->SetText(fmt::format("{}: {}", KickReasonDialog::myReasonText, reason));
    Focus::Get().Select(editButton);
}

void KickReasonItemView::SelectReason() {
    // Reads the saved value again, so text typed but not saved is not sent.
    if (isMyReason)
        reason = SettingsAssistant::myKickReason.Get();
    if (const auto dialog = UI().GetOpenedDialog<KickReasonDialog>())
        dialog->SelectReason(reason);
}

void KickReasonDialog::OnOpen(int actor, std::string nickname) {
    playerForKick = actor;
    title->SetText(fmt::format("Send {} out of the room?", nickname));
    FillContent();
}

void KickReasonDialog::FillContent() {
    // Clearing first keeps a repeated opening from doubling the reasons.
    content->DestroyChildren();
    for (const std::string& reason : DefaultResons)
        SpawnReason(reason, false);
    SpawnReason(myReasonText, true);
}

void KickReasonDialog::SpawnReason(const std::string& reason, bool isMy) {
    reasonTemplate.Create(*content).Init(reason, isMy);
}

void KickReasonDialog::SelectReason(const std::string& reason) {
    if (const Ref<GameManagerNetwork> manager = GameManagerNetwork::instance)
        manager->SendKickPlayer(playerForKick, reason);
    // Closes even when no manager exists to send the kick; closing is also what triggers the list
    // update passed in by KickPlayer.
    Close();
}

} // namespace game
