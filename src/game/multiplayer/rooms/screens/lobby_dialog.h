#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/multiplayer/rooms/lobby_client.h"
#include "game/multiplayer/rooms/lobby_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

class LobbyDialog;

/// A room of the lobby's list: its name, its players, a lock when it has a password, and its category.
class LobbyRoomScrollItem final : public Component {
public:
    static void Layout(LobbyRoomScrollItem& row);
    void Init(const RoomInfo& room, LobbyDialog& lobby);
    /// Joins at once, or asks for the password first. A room of another version of the game cannot be joined.
    void JoinRoom();

    Ref<UiText> roomNameText;
    Ref<UiText> playersCountText;
    Ref<Node> lockImage;
    Ref<UiText> category;
    Ref<UiImage> categoryImg;

    std::string roomname;
    std::string bundleVersion;
    bool pass = false;

private:
    Ref<LobbyDialog> lobbyd;
};

/// The form of a new room: its name, password, size and category. Its place is always the city.
class CreateRoomPanel final : public Component {
public:
    static constexpr float fewestPlayers = 2;
    static constexpr float defaultPlayers = 8;

    static void Layout(CreateRoomPanel& panel);
    void Init(std::shared_ptr<LobbyContext> context, LobbyDialog& lobby);
    void CreateRoom();
    void OnChnageNuimberOfPlayers(float value);
    /// Offers the kinds of room to choose from.
    void SelectCategory();
    /// Takes up what was chosen there.
    void UpdateView();
    void OnSelectCategory(const RoomCategory& category);
    void ViewRoomCategory(const RoomCategory& category);
    void SaveRoomName();

    Ref<TextField> roomNameInputField;
    Ref<TextField> roomPassword;
    Ref<Slider> playersCountSlider;
    Ref<UiText> selectedMapText;
    Ref<UiImage> buttonSelectCategory; ///< its swatch takes the kind's colour
    Ref<UiText> selectedCategoryText;
    Ref<Node> buttonCreateRoom;
    RoomCategory currentCategory;

private:
    void FixedUpdate() override;
    void LoadSavedNameRoom();
    void SelectedMapRefreshView();

    std::shared_ptr<LobbyContext> ctx;
    Ref<LobbyDialog> lobby;
};

/// A kind of room, to be chosen for the room that the player makes.
class RoomCategoryItemView final : public Component {
public:
    static void Layout(RoomCategoryItemView& row);
    void Init(RoomCategory shown, Callback<const RoomCategory&> onSelect);
    void OnSelect();

    Ref<UiImage> img;
    Ref<UiText> categoryName;
    RoomCategory category;

private:
    Callback<const RoomCategory&> onSelectCallback;
};

/// The kinds of room, one of which the new room takes. Closing it tells the form.
class MultiplayerCategoryDialog final : public BasePopUpDialogWithContext<LobbyContext> {
public:
    void OnOpen();
    void OnSelectCategory(const RoomCategory& category);

    ItemTemplate<RoomCategoryItemView> rowTemplate;
    Ref<Node> content;

private:
    void ViewRoomCategories();
};

/// Finds, makes and joins rooms. Its list follows the lobby, and a refresh a few seconds after the last.
class LobbyDialog final : public BaseDialogWithContext<LobbyContext> {
public:
    static constexpr double refreshSeconds = 3;
    static constexpr char roomFullText[] = "Room full. Create your own room or choose another";

    void OnOpen();
    /// Back to the garage, out of the lobby.
    void BackButtonActions() override;
    void GoBackButton();
    void RefreshRooms();
    /// False when the password was wrong. Any other failure has been shown, and the loading screen closed.
    Task<bool> JoinRoom(std::string roomName, std::string password);
    void OnJoinedGame();
    void OnCreateRoomFailedAction(const std::string& message);
    void OnRoomFullErrorAction();
    void ShowIsConnectedStatus();
    void EnableConnectAnimation();
    void UpdateRegionText();
    /// The loading screen holds the lobby until the room is made or refused.
    Task<> CreateRoom(wire::RoomCreate room);
    bool IsConnected() const { return lobbyClient && lobbyClient->IsConnected(); }

    ItemTemplate<LobbyRoomScrollItem> rowTemplate;
    Ref<Node> content;
    Ref<UiText> conectionState;
    Ref<UiText> currentRegion;
    Ref<UiText> playersOnlineText;
    Ref<Node> noActiveRoomsFoundLayout;
    Ref<Node> connectingToServerPanel;
    Ref<CreateRoomPanel> createRoomPanel;
    Ref<QuarlenLobbyClient> lobbyClient;
    bool hasRooms = false;
    int refreshes = 0; ///< runs so far; only the latest one's next is due, and those it replaced do nothing

private:
    void OnConnectToServer();
    void OnJoinedLobbyAction();
    void CloseLoading();

    std::vector<Ref<LobbyRoomScrollItem>> rows; ///< under `content`, in the order of the list
};

/// Asks for a room's password, which the server checks. A wrong one keeps it open to try again.
class EnterPasswordDialog final : public BasePopUpDialog {
public:
    static constexpr char wrongPasswordText[] = "Password incorrect. Try enter again!";

    void OnOpen(Ref<LobbyDialog> lobby, std::string roomName);
    Task<> CheckPass();
    /// Once the player has read why: the wrong text is gone, and what is typed next goes into the field.
    void TryAgain();
    void Cancel() { Close(); }

    Ref<TextField> inputPass;

private:
    Ref<LobbyDialog> lobby;
    std::string mustPasswordRoom;
};

} // namespace game
