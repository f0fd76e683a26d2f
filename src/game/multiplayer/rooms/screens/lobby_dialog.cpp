/*
 * Keeps the lobby's list of rooms in step with the lobby client, and turns presses on a row or on
 * the new-room form into requests to it. `LobbyDialog` is the hub: `OnOpen` adds the client and
 * hands it the callbacks, while rows, form and password pop-up hold a reference to the dialog and
 * go through its `JoinRoom` or `CreateRoom`. The form and the category pop-up meet only in the
 * shared context, where one stores the choice and the other reads it. A loading screen goes up
 * before a request is sent, and the outcome comes back through the callbacks.
 */
#include "game/multiplayer/rooms/screens/lobby_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/focus.h"
#include "game/core/config/version.h"
#include "game/core/signals.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/formatting/censor.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/ui/theme/theme.h"

#include <numeric>

namespace game {
namespace {

// A missing key and a value that is not text both give an empty string, so a room made without
// these properties still gets its row.
std::string TextProperty(const RoomPropertyMap& properties, const std::string& key) {
    const auto found = properties.find(key);
    return found != properties.end() && found->second.IsText() ? found->second.AsText() : std::string();
}

// Loaded at the first call and kept, since every row asks for it again at each refresh.
const Censor& RoomNameCensor() {
    static const Censor censor = Censor::Load();
    return censor;
}

} // namespace

// Runs again on the same row at every refresh, so whatever depends on the room must be set both
// ways, as the lock is. Only the label is censored: `roomname` keeps the name as the service knows
// it, because joining goes by that.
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
    // The versions are compared as plain text, so "1.2" and "1.2.0" count as different. This comes
    // before any request, and so before the loading screen.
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

// The context and the dialog are stored first because the steps below read them, and the
// categories are set before the first of them is taken.
void CreateRoomPanel::Init(std::shared_ptr<LobbyContext> context, LobbyDialog& lobbyDialog) {
    ctx = std::move(context);
    lobby = lobbyDialog;
    ctx->SetRoomCategories(MultiplayerCategoriesLib::categories());
    LoadSavedNameRoom();
    SelectedMapRefreshView();
    // A room is of the first kind until its maker chooses another.
    OnSelectCategory(ctx->RoomCategories().empty() ? RoomCategory{} : ctx->RoomCategories().front());
}

void CreateRoomPanel::LoadSavedNameRoom() {
    roomNameInputField->SetText(ctx->GetMyLastRoomName());
}

void CreateRoomPanel::SaveRoomName() {
    ctx->SetMyRoomName(roomNameInputField->GetText());
}

void CreateRoomPanel::SelectedMapRefreshView() {
    selectedMapText->SetText(ctx->LocationSceneName());
}

// The choice does not come back as an argument: the pop-up puts it in the context, and
// `UpdateView` reads it there once the pop-up has closed.
void CreateRoomPanel::SelectCategory() {
    UI().Open<MultiplayerCategoryDialog>(WhenClosed(Bind(this, &CreateRoomPanel::UpdateView)), ctx);
}

void CreateRoomPanel::UpdateView() {
    // An unnamed category means that none was chosen, so closing the pop-up without a choice
    // leaves the form's kind as it was.
    if (!ctx->ChosenRoomCategory().name.empty())
        currentCategory = ctx->ChosenRoomCategory();
    ViewRoomCategory(currentCategory);
}

void CreateRoomPanel::OnSelectCategory(const RoomCategory& category) {
    currentCategory = category;
    ViewRoomCategory(currentCategory);
}

void CreateRoomPanel::ViewRoomCategory(const RoomCategory& category) {
    buttonSelectCategory->color = category.color;
    selectedCategoryText->SetText(category.name);
}

// The connection is polled here, so the button follows it without an event. `lobby` is empty until
// `Init` has run.
void CreateRoomPanel::FixedUpdate() {
    if (lobby)
        buttonCreateRoom->GetComponent<Button>()->interactable = lobby->IsConnected();
}

// Nothing to do while the slider moves: `CreateRoom` reads its value when the room is made.
void CreateRoomPanel::OnChnageNuimberOfPlayers(float) {}

void CreateRoomPanel::CreateRoom() {
    // Asked again although the button is disabled while offline, since the button only catches up
    // at the next fixed step.
    if (!lobby->IsConnected()) {
        LogInfo("Wait to connect to Master Server before create a new Room");
        return;
    }
    const std::string name = roomNameInputField->GetText();
    // The mask keeps the low eight bits of the count: 8 stays 8, while 300 would become 44. The
    // rows read "bundleVersion" and "category" back by these same spellings, so a key renamed here
    // must be renamed there and in `lobbyProperties`.
    wire::RoomCreate room{
        .name = name,
        .maxPlayers = static_cast<int>(playersCountSlider->Value()) & 0xff,
        .password = roomPassword->GetText(),
        .properties = {{"bundleVersion", gameVersion},
                       {"category", currentCategory.name},
                       {"location", ctx->LocationSceneName()},
                       {"environment", QuarlenLobbyClient::EnvironmentID}},
        .lobbyProperties = {"bundleVersion", "category", "location", "environment"},
    };
    // Saved before the request goes out, so the name is remembered even when the room is refused.
    SaveRoomName();
    lobby->CreateRoom(std::move(room));
}

// The client must exist before `RefreshRooms` asks it for the list, and that first refresh also
// starts the timer that keeps the list going. The interface hidden here is shown again by
// `OnJoinedGame`.
void LobbyDialog::OnOpen() {
    Signals::General.OnHideUI.Raise();
    lobbyClient = GetNode().AddComponent<QuarlenLobbyClient>();
    createRoomPanel->Init(ctx, *this);
    lobbyClient->Init(Bind(this, &LobbyDialog::OnConnectToServer), Bind(this, &LobbyDialog::OnJoinedLobbyAction),
                      Bind(this, &LobbyDialog::OnCreateRoomFailedAction),
                      Bind(this, &LobbyDialog::OnRoomFullErrorAction), Bind(this, &LobbyDialog::RefreshRooms),
                      Bind(this, &LobbyDialog::OnJoinedGame));
    RefreshRooms();
}

void LobbyDialog::OnConnectToServer() {
    LogInfo("On connected to server");
    // `rows` is emptied before the nodes are destroyed, so it holds no row that is on its way out.
    for (const Ref<LobbyRoomScrollItem>& row : std::exchange(rows, {}))
        if (row)
            row->GetNode().Destroy();
    UpdateRegionText();
    connectingToServerPanel->SetActive(false);
}

void LobbyDialog::OnJoinedLobbyAction() {
    LogInfo("OnJoinedLobby");
    const std::vector<RoomInfo>& rooms = lobbyClient->GetRoomList();
    const int inRooms = std::accumulate(rooms.begin(), rooms.end(), 0,
                                        [](int sum, const RoomInfo& room) { return sum + room.players; });
    // With 10 online and 8 in rooms, 2 are logged as outside them. Should the list count more
    // players than are online, the figure stops at 0.
    const int online = lobbyClient->PlayersOnline();
    LogInfo("Rooms : {} \nmasterPlayers:{} \nplayers in rooms: {} \nplayers: {}", rooms.size(),
            std::max(online - inRooms, 0), inRooms, online);
}

void LobbyDialog::ShowIsConnectedStatus() {
    const bool connected = IsConnected();
    const Color shown = connected ? theme::color::success : theme::color::muted;
    // The opening colour tag is left unfinished by the format string; its closing bracket comes
    // with the second argument.
    conectionState->SetText(fmt::format("<color=#767676> Connection state: </color><color=#{}{}", shown.ToHex(),
                                        connected ? ">Connected</color>" : ">Disconnected</color>"));
    if (connected)
        connectingToServerPanel->SetActive(false);
    else
        EnableConnectAnimation();
    // The client is touched only when connected, which `IsConnected` grants only if there is a
    // client.
    playersOnlineText->SetText(connected ? fmt::format("{} online", lobbyClient->PlayersOnline()) : "");
}

void LobbyDialog::EnableConnectAnimation() {
    connectingToServerPanel->SetActive(true);
}

void LobbyDialog::UpdateRegionText() {
    currentRegion->SetText(lobbyClient->GetCurrentRegion().value_or(""));
}

// A row belongs to a position in the list and not to a room. With 5 rows and 3 rooms, the last two
// rows go and the others are filled anew; should 4 rooms come next, one row is added.
void LobbyDialog::RefreshRooms() {
    ShowIsConnectedStatus();
    const std::vector<RoomInfo>& rooms = lobbyClient->GetRoomList();
    hasRooms = !rooms.empty();
    if (hasRooms)
        LogInfo("ROOMS COUNT : {} ", rooms.size());
    // The rows are filled again in place: rows made again under the pointer would swallow a click.
    std::erase_if(rows, [](const Ref<LobbyRoomScrollItem>& row) { return !row; });
    // No test for an empty reference is needed, as those were erased just above.
    for (; rows.size() > rooms.size(); rows.pop_back())
        rows.back()->GetNode().Destroy();
    for (size_t i = 0; i < rooms.size(); ++i) {
        // There are at most as many rows as rooms by now, so `i` is at most one past the end and a
        // single new row makes `rows[i]` valid.
        if (i == rows.size())
            rows.push_back(rowTemplate.Create(*content));
        rows[i]->Init(rooms[i], *this);
        LogInfo("ROOM: {0} - players:{1}  bundle : {2}", rooms[i].name, rooms[i].players, rows[i]->bundleVersion);
    }
    noActiveRoomsFoundLayout->SetActive(!hasRooms);
    UpdateRegionText();
    // However many notices came, one refresh is due: the latest, a few seconds on.
    const int mine = ++refreshes;
    // If refresh 4 set a timer and a notice then ran refresh 5, the first timer finds 4 against 5
    // and does nothing; the second finds 5 and runs refresh 6.
    CallAfter(static_cast<float>(refreshSeconds), Bind(this, [this, mine] {
                  if (mine == refreshes)
                      RefreshRooms();
              }));
}

// True does not mean that the player is in a room: a full one also ends so, with
// `OnRoomFullErrorAction` closing the loading screen. The strings are taken by value because they
// must outlast the wait.
Task<bool> LobbyDialog::JoinRoom(std::string roomName, std::string password) {
    LogInfo("JoinRoom");
    ctx->gameContext->SetLoadingMessage("Join Lobby");
    UI().Open<LoadingDialog>(ctx->gameContext.Lock());
    const bool passwordTaken = co_await lobbyClient->JoinRoom(std::move(roomName), std::move(password));
    if (!passwordTaken)
        CloseLoading();
    co_return passwordTaken;
}

Task<> LobbyDialog::CreateRoom(wire::RoomCreate room) {
    // The screen is held while the room is made, as while one is joined, so that a second press makes no second.
    ctx->gameContext->SetLoadingMessage("Create Room");
    UI().Open<LoadingDialog>(ctx->gameContext.Lock());
    // There is no result to read here: a refusal arrives in `OnCreateRoomFailedAction`, and
    // success in `OnJoinedGame`.
    co_await lobbyClient->CreateRoom(std::move(room));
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
    GoBackButton();
}

void LobbyDialog::GoBackButton() {
    // Leaving the state closes the socket to the rooms.
    ctx->DestroyGameManagerNetwork();
    ctx->GoToGarage();
}

void RoomCategoryItemView::Init(RoomCategory shown, Callback<const RoomCategory&> onSelect) {
    category = std::move(shown);
    onSelectCallback = std::move(onSelect);
    img->color = category.color;
    categoryName->SetText(category.name);
}

void RoomCategoryItemView::OnSelect() {
    if (onSelectCallback)
        onSelectCallback(category);
}

void MultiplayerCategoryDialog::OnOpen() {
    ViewRoomCategories();
}

void MultiplayerCategoryDialog::ViewRoomCategories() {
    // Cleared first, so that filling the list again does not double its rows.
    content->DestroyChildren();
    for (const RoomCategory& category : ctx->RoomCategories()) {
        RoomCategoryItemView& row = rowTemplate.Create(*content);
        row.Init(category, Bind(this, &MultiplayerCategoryDialog::OnSelectCategory));
        // Focus starts on the kind chosen earlier; when none matches, it is left alone.
        if (category == ctx->ChosenRoomCategory())
            Focus::Get().Select(row.GetNode().GetComponentInChildren<Selectable>()->GetNode());
    }
}

void MultiplayerCategoryDialog::OnSelectCategory(const RoomCategory& category) {
    // Stored before closing, because the form reads the choice from the context when this pop-up
    // closes, and because `category` refers to a row inside it.
    ctx->SetRoomCategory(category);
    Close();
}

void EnterPasswordDialog::OnOpen(Ref<LobbyDialog> lobbyDialog, std::string roomName) {
    lobby = std::move(lobbyDialog);
    mustPasswordRoom = std::move(roomName);
}

Task<> EnterPasswordDialog::CheckPass() {
    if (!lobby)
        co_return;
    // Both are copied into the coroutine, since the loading screen may take this dialog's place
    // during the wait and the retry below still needs them.
    const Ref<LobbyDialog> asked = lobby;
    const std::string room = mustPasswordRoom;
    // Also true for failures other than a wrong password, which have been shown already, so only a
    // wrong password leads to another try.
    if (co_await asked->JoinRoom(room, inputPass->GetText())) {
        Close();
        co_return;
    }
    // The loading screen may have taken this one's place: it comes back to be tried again.
    Ref<EnterPasswordDialog> again = UI().GetOpenedDialog<EnterPasswordDialog>();
    if (!again)
        again = UI().Open<EnterPasswordDialog>(asked, room);
    // Bound to whichever dialog is open now, which need not be this one, so that the right field
    // is cleared.
    UIBaseElement::ShowMessage(wrongPasswordText, Bind(&*again, &EnterPasswordDialog::TryAgain));
}

void EnterPasswordDialog::TryAgain() {
    inputPass->SetText("");
    inputPass->Select();
}

} // namespace game
