#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"

#include "engine/async/time.h"
#include "engine/scene/node.h"
#include "game/core/profiles/avatar_provider.h"
#include "game/core/storage/settings_assistant.h"
#include "game/multiplayer/rooms/network_room_views.h"
#include "game/ui/theme/theme.h"

namespace game {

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
    clubPanel->SetActive(!club.empty());
    clubName->SetText(club);
    const std::shared_ptr<Texture> picture = AvatarProvider::Get(avatar);
    avatarImg->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
}

std::pair<Vec3, float> BillboardNickname::Placement(const Settings& settings, float cameraDistance) {
    const float t = settings.maxCameraDistance == 0 ? 0 : Clamp01(cameraDistance / settings.maxCameraDistance);
    const Vec3 offset =
        settings.minDistancePosition + (settings.maxDistancePosition - settings.minDistancePosition) * t;
    const float scale = settings.objectScale * (settings.minScale + (settings.maxScale - settings.minScale) * t);
    return {offset, scale};
}

void BillboardNickname::Follow(const Camera& camera) {
    if (!target)
        return GetNode().Destroy(); // the car is gone
    const Vec3 camPosition = camera.GetNode().Position();
    const auto [offset, scale] = Placement(settings, glm::distance(target->Position(), camPosition));
    const Vec3 screen = camera.WorldToScreenPoint(target->Position() + offset);
    tag->SetActive(screen.z > 0);
    if (screen.z <= 0)
        return;
    GetNode().SetPosition({screen.x, screen.y, 0});
    // The tag grows with distance in the world, as a sign would be made larger to be read from afar; on the
    // screen that keeps it legible without covering a car close by.
    const float onScreen = std::clamp(scale * 12 / std::max(screen.z, 1.f), 0.55f, 1.f);
    GetNode().SetLocalScale(Vec3(onScreen));
}

void UserListScrollItem::Init(const RoomActor& player, bool canKick) {
    actor = player.actor;
    nickname = player.nickname;
    userNameText->SetText(player.nickname);
    const auto ping = player.properties.find("Ping");
    const int ms =
        ping != player.properties.end() && ping->second.IsInteger() ? static_cast<int>(ping->second.AsInteger()) : 0;
    pingText->SetText(fmt::format("{} ms", ms));
    const int bars = PingBars(ms);
    pingText->color = bars >= 3 ? theme::color::success : bars >= 1 ? theme::color::accent : theme::color::danger;
    kickButton->SetActive(canKick);
}

void UserListScrollItem::KickPlayer() {
    UI().Open<KickReasonDialog>(actor, nickname);
}

void NetworkGameplayWidget::OnEnable() {
    networkButtons->SetActive(client->InRoom());
    chatPanel->SetActive(false);
    playersPanel->SetActive(false);
}

void NetworkGameplayWidget::ShowHideChat() {
    const bool show = !chatPanel->IsActive();
    chatPanel->SetActive(show);
    playersPanel->SetActive(false);
    spriteNewMessage->SetActive(false);
    if (show && chat)
        chat->ApplyReadedMessagesCount();
    shownVersion = -1;
}

void NetworkGameplayWidget::ShowHideRoomPlayers() {
    const bool show = !playersPanel->IsActive();
    playersPanel->SetActive(show);
    chatPanel->SetActive(false);
    if (show)
        UpdateList();
}

void NetworkGameplayWidget::Send() {
    if (!chat || chatInput->GetText().empty())
        return;
    chat->Send(chatInput->GetText());
    chatInput->SetText("");
}

void NetworkGameplayWidget::UpdateList() {
    listedAgo = 0;
    playersContent->DestroyChildren();
    if (!client->room)
        return;
    const bool alone = client->room->actors.size() < 2;
    masterText->SetText(!client->IsMasterClient() ? ""
                        : alone                   ? "You lead this room. Nobody else is here yet."
                                                  : "You lead this room, and can send a player out.");
    for (const RoomActor& player : client->room->actors)
        if (player.actor != client->LocalActor())
            playerRow.Create(*playersContent).Init(player, client->IsMasterClient());
}

void NetworkGameplayWidget::Update() {
    // A room that is lost, or that the player was sent out of, takes its buttons with it.
    if (networkButtons->IsActive() && !client->InRoom()) {
        networkButtons->SetActive(false);
        chatPanel->SetActive(false);
        playersPanel->SetActive(false);
    }
    // Who is in the room, and their pings, change while the list is open.
    listedAgo += Time::UnscaledDelta();
    if (playersPanel->IsActive() && listedAgo > listEvery)
        UpdateList();
    if (!chat)
        if (const Ref<NetworkRoomViews> views = NetworkRoomViews::instance)
            chat = views->chat;
    if (!chat || chat->version == shownVersion)
        return;
    shownVersion = chat->version;
    if (chatPanel->IsActive())
        chat->ApplyReadedMessagesCount();
    RedrawChat();
}

void NetworkGameplayWidget::RedrawChat() {
    chatLines->DestroyChildren();
    for (const std::string& line : chat->messages)
        lineTemplate.Create(*chatLines).text->SetText(line);
    const int unread = chat->Unread();
    chatLinesCount->SetText(std::to_string(unread));
    spriteNewMessage->SetActive(unread > 0 && !chatPanel->IsActive());
}

void NetworkGameplayWidget::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<NetworkRoomViews> views = NetworkRoomViews::instance;
    if (!camera || !views)
        return;
    for (const Ref<NetworkPlayerCar>& car : views->Cars()) {
        if (!car->nicknameTarget || tags.contains(car->viewId))
            continue;
        BillboardNickname& tag = tagTemplate.Create(*tagsLayer);
        tag.SetupName(car->playerName, car->playerClub, car->avatar);
        tag.SetTarget(car->nicknameTarget);
        tags[car->viewId] = tag;
    }
    std::erase_if(tags, [](const auto& entry) { return !entry.second; });
    for (const auto& [view, tag] : tags)
        tag->Follow(*camera);
}

void KickReasonDialog::OnOpen(int actor, std::string nickname) {
    playerForKick = actor;
    title->SetText(fmt::format("Send {} out of the room?", nickname));
    inputMyReason->SetText(SettingsAssistant::myKickReason.Get());
}

void KickReasonDialog::SelectReason(const std::string& reason) {
    if (const Ref<GameManagerNetwork> manager = GameManagerNetwork::instance)
        manager->SendKickPlayer(playerForKick, reason);
    Close();
}

void KickReasonDialog::SelectMyReason() {
    SettingsAssistant::myKickReason.Set(inputMyReason->GetText());
    SelectReason(inputMyReason->GetText());
}

} // namespace game
