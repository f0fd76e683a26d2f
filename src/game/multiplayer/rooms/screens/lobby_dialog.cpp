#include "game/multiplayer/rooms/screens/lobby_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "game/core/config/version.h"
#include "game/core/signals.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/formatting/censor.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

std::string TextProperty(const RoomPropertyMap& properties, const std::string& key) {
    const auto found = properties.find(key);
    return found != properties.end() && found->second.IsText() ? found->second.AsText() : std::string();
}

const Censor& RoomNameCensor() {
    static const Censor censor = Censor::Load();
    return censor;
}

} // namespace

void LobbyRoomScrollItem::Init(const RoomInfo& room, LobbyDialog& lobby) {
    roomname = room.name;
    bundleVersion = TextProperty(room.properties, "bundleVersion");
    pass = room.hasPassword;
    lobbyd = lobby;
    roomNameText->SetText(RoomNameCensor().CensorText(room.name));
    playersCountText->SetText(fmt::format("{0}/{1}", room.players, room.maxPlayers));
    lockImage->SetActive(pass);
    const RoomCategory shown = MultiplayerCategoriesLib::GetCategoryByName(TextProperty(room.properties, "category"));
    category->SetText(shown.name);
    categoryImg->color = shown.color;
}

void LobbyRoomScrollItem::JoinRoom() {
    LogInfo("server bundle version : {}", bundleVersion);
    LogInfo("Application.version : {}", gameVersion);
    if (bundleVersion != gameVersion) {
        UIBaseElement::ShowErrorMessage(fmt::format(
            "Can't connect to this room. This room was created on version {}, but you have a different version {}.",
            bundleVersion, gameVersion));
        return;
    }
    if (pass)
        UI().Open<EnterPasswordDialog>(lobbyd, roomname);
    else
        lobbyd->JoinRoom(roomname, "");
}

void CreateRoomPanel::Init(std::shared_ptr<LobbyContext> context, LobbyDialog& lobbyDialog) {
    ctx = std::move(context);
    lobby = lobbyDialog;
    roomNameInputField->SetText(ctx->GetMyLastRoomName());
    selectedMapText->SetText(ctx->locationSceneName);
    std::vector<std::string> names;
    for (const RoomCategory& category : ctx->roomCategories)
        names.push_back(category.name);
    categorySelect->SetOptions(names);
    if (!ctx->roomCategories.empty())
        OnSelectCategory(categorySelect->Value());
}

void CreateRoomPanel::FixedUpdate() {
    if (lobby)
        buttonCreateRoom->GetComponent<Button>()->interactable = lobby->IsConnected();
}

void CreateRoomPanel::OnChnageNuimberOfPlayers(float) {}

void CreateRoomPanel::OnSelectCategory(int index) {
    if (index >= 0 && index < std::ssize(ctx->roomCategories))
        ctx->roomCategory = ctx->roomCategories[index];
}

void CreateRoomPanel::CreateRoom() {
    if (!lobby->IsConnected()) {
        LogInfo("Wait to connect to Master Server before create a new Room");
        return;
    }
    const std::string name = roomNameInputField->GetText();
    wire::RoomCreate room{
        .name = name,
        .maxPlayers = static_cast<int>(playersCountSlider->Value()) & 0xff,
        .password = roomPassword->GetText(),
        .properties = {{"bundleVersion", gameVersion},
                       {"category", ctx->roomCategory.name},
                       {"location", ctx->locationSceneName},
                       {"environment", QuarlenLobbyClient::EnvironmentID}},
        .lobbyProperties = {"bundleVersion", "category", "location", "environment"},
    };
    ctx->SetMyRoomName(name);
    lobby->CreateRoom(std::move(room));
}

void LobbyDialog::OnOpen() {
    Signals::General.OnHideUI.Raise();
    lobbyClient = GetNode().AddComponent<QuarlenLobbyClient>();
    createRoomPanel->Init(ctx, *this);
    lobbyClient->Init(Bind(this, &LobbyDialog::OnConnectToServer), {},
                      Bind(this, &LobbyDialog::OnCreateRoomFailedAction),
                      Bind(this, &LobbyDialog::OnRoomFullErrorAction), Bind(this, &LobbyDialog::RefreshRooms),
                      Bind(this, &LobbyDialog::OnJoinedGame));
    RefreshRooms();
}

void LobbyDialog::OnConnectToServer() {
    LogInfo("On connected to server");
    for (const Ref<LobbyRoomScrollItem>& row : std::exchange(rows, {}))
        if (row)
            row->GetNode().Destroy();
    connectingToServerPanel->SetActive(false);
}

void LobbyDialog::ShowIsConnectedStatus() {
    const bool connected = IsConnected();
    conectionState->SetText(connected ? "Connected" : "Connecting...");
    conectionState->color = connected ? theme::color::success : theme::color::muted;
    connectingToServerPanel->SetActive(!connected);
    playersOnlineText->SetText(connected ? fmt::format("{} online", lobbyClient->PlayersOnline()) : "");
}

void LobbyDialog::RefreshRooms() {
    ShowIsConnectedStatus();
    const std::vector<RoomInfo>& rooms = lobbyClient->GetRoomList();
    hasRooms = !rooms.empty();
    // The rows are filled again in place: rows made again under the pointer would swallow a click.
    std::erase_if(rows, [](const Ref<LobbyRoomScrollItem>& row) { return !row; });
    for (; rows.size() > rooms.size(); rows.pop_back())
        rows.back()->GetNode().Destroy();
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (i == rows.size())
            rows.push_back(rowTemplate.Create(*content));
        rows[i]->Init(rooms[i], *this);
    }
    noActiveRoomsFoundLayout->SetActive(!hasRooms);
    // However many notices came, one refresh is due: the latest, a few seconds on.
    const int mine = ++refreshes;
    CallAfter(static_cast<float>(refreshSeconds), Bind(this, [this, mine] {
                  if (mine == refreshes)
                      RefreshRooms();
              }));
}

Task<bool> LobbyDialog::JoinRoom(std::string roomName, std::string password) {
    LogInfo("JoinRoom");
    ctx->gameContext->SetLoadingMessage("Join Lobby");
    UI().Open<LoadingDialog>(ctx->gameContext.Lock());
    const bool passwordTaken = co_await lobbyClient->JoinRoom(std::move(roomName), std::move(password));
    if (!passwordTaken)
        CloseLoading();
    co_return passwordTaken;
}

void LobbyDialog::CreateRoom(wire::RoomCreate room) {
    lobbyClient->CreateRoom(std::move(room));
}

void LobbyDialog::OnJoinedGame() {
    ctx->gameManagerNetwork->StartGame();
    Signals::General.OnShowUI.Raise();
}

void LobbyDialog::CloseLoading() {
    UI().Close<LoadingDialog>();
}

void LobbyDialog::OnCreateRoomFailedAction(const std::string& message) {
    CloseLoading();
    UIBaseElement::ShowErrorMessage("Can't create Room. Error: " + message);
}

void LobbyDialog::OnRoomFullErrorAction() {
    CloseLoading();
    UIBaseElement::ShowErrorMessage(roomFullText);
}

void LobbyDialog::BackButtonActions() {
    CloseLoading();
    BaseDialogWithContext::BackButtonActions();
    Services::Get<RoomClient>()->Disconnect();
    ctx->DestroyGameManagerNetwork();
    ctx->GoToGarage();
}

void EnterPasswordDialog::OnOpen(Ref<LobbyDialog> lobbyDialog, std::string roomName) {
    lobby = std::move(lobbyDialog);
    mustPasswordRoom = std::move(roomName);
}

Task<> EnterPasswordDialog::CheckPass() {
    if (!lobby)
        co_return;
    const Ref<LobbyDialog> asked = lobby;
    const std::string room = mustPasswordRoom;
    if (co_await asked->JoinRoom(room, inputPass->GetText())) {
        Close();
        co_return;
    }
    // The loading screen may have taken this one's place: it comes back to be tried again.
    if (!UI().GetOpenedDialog<EnterPasswordDialog>())
        UI().Open<EnterPasswordDialog>(asked, room);
    UIBaseElement::ShowMessage(wrongPasswordText);
}

} // namespace game
