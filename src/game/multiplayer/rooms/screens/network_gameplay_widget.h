#pragma once

#include "engine/render/camera.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/multiplayer/rooms/lobby_context.h"
#include "game/multiplayer/rooms/room_chat.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

class InputStateMashine;
class NetworkPlayerCar;

/// The bars of a ping: four up to 100 ms, none beyond 280.
int PingBars(int pingMs);

/// The name tag over another player's car: it follows the car on screen, stands higher and reads larger as the car
/// goes farther, and shows the player's avatar, and the club when there is one. The avatar is whatever the other
/// player's game sent, so only one of the game's own pictures is ever shown, and the placeholder otherwise.
class BillboardNickname final : public Component {
public:
    struct Settings {
        float objectScale = 1;
        Vec3 minDistancePosition{0, 2.2f, 0}; ///< above the car when the camera is close
        Vec3 maxDistancePosition{0, 6, 0};    ///< at the far distance
        float minScale = 1;
        float maxScale = 5;
        float maxCameraDistance = 100; ///< 0 keeps it at its close place and size
    };

    static void Layout(BillboardNickname& tag);
    void SetupName(const std::string& newName, const std::string& club, const std::string& avatar);
    void SetTarget(Ref<Node> car) { target = std::move(car); }
    /// Where it stands over the target, and its world scale, for a camera that far away.
    static std::pair<Vec3, float> Placement(const Settings& settings, float cameraDistance);
    void Follow(const Camera& camera);

    Ref<Node> target;
    Ref<UiText> userName;
    Ref<UiText> clubName;
    Ref<Node> clubPanel;
    Ref<UiImage> avatarImg;
    Ref<Node> tag;
    Settings settings;
};

/// A panel of the room that slides in over the driving screen and out again. Showing it runs `OnShowCallback`;
/// either way the new-message marker goes.
class ChatWidget final : public Component {
public:
    static constexpr char showAnim[] = "ShowChatAnim";
    static constexpr char hideAnim[] = "HideChatAnim";

    void Init(Action onShow, Ref<Node> marker);
    void ShowHide();
    void Show();
    void Hide();
    bool IsShowed() const { return isShowed; }

    Action OnShowCallback;
    Ref<Node> spriteNewMessage;

private:
    bool isShowed = false;
};

/// A line of the room's chat.
class RoomChatLine final : public Component {
public:
    static void Layout(RoomChatLine& line);

    Ref<UiText> text;
};

/// The room's chat on the driving screen: the lines of the visit, the count of unread ones on the chat button, and
/// the field that sends a line to everybody in the room.
class NetworkChatWidget final : public Component {
public:
    static void Layout(NetworkChatWidget& widget);

    /// The typed line, to the whole room with the sender's own game: the room's chat has no whispers.
    void Send();
    void ApplyReadedMessagesCount();

    ItemTemplate<RoomChatLine> lineTemplate;
    Ref<ChatWidget> chatWidget;
    Ref<Node> chatLines;
    Ref<TextField> chatInput;
    Ref<Node> sendButton;
    Ref<UiText> chatLinesCount;
    Ref<Node> spriteNewMessage;

private:
    void Start() override;
    void Update() override;
    void RedrawChat();

    std::shared_ptr<RoomChat> chat;
    int shownVersion = -1;
};

/// How good a player's connection is: the milliseconds, and up to four bars.
class PingIndicatorImage final : public Component {
public:
    void UpdatePingIndicator(int ping);

    Ref<UiImage> indicator1, indicator2, indicator3, indicator4;
    Ref<UiText> textPing;
};

/// A player in the room's list: name, ping, and for the master a kick.
class UserListScrollItem final : public Component {
public:
    static constexpr float pingEvery = 2; ///< seconds

    static void Layout(UserListScrollItem& row);
    /// `updateList` runs once the master has chosen whether and why to send this player out.
    void Init(const RoomActor& player, bool canKick, Action updateList);
    void KickPlayer();
    void UpdatePing();

    Ref<UiText> userNameText;
    Ref<PingIndicatorImage> pingIndicator;
    Ref<Node> kickButton;
    Action OnKickPlayer;
    int actor = 0;
    std::string nickname;

private:
    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
};

/// The players of the room, apart from the player, with their pings; the master may send one out from here. The
/// rows stay while the same players are in the room, so a selection on one of them holds.
class RoomPlayersWidget final : public Component {
public:
    static constexpr float activityEvery = 20; ///< seconds between checks of who leads the room

    static void Layout(RoomPlayersWidget& widget);
    void ShowHide();
    void Show();
    void Hide();
    bool IsShowed() const { return isShowed; }
    /// Builds the rows again.
    void UpdateList();
    /// Follows a change of the room's master: its rows gain or lose their kick.
    void UpdateWidgetActivity();

    ItemTemplate<UserListScrollItem> playerRow;
    Ref<Node> content;
    Ref<UiText> masterText;

private:
    void Start() override;
    void Update() override;
    /// Who is listed, and whether the list is the master's.
    std::pair<std::vector<int>, bool> Listed() const;

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    bool isShowed = false;
    std::pair<std::vector<int>, bool> listed;
};

/// The room's buttons over the driving screen: the chat, the list of players, and the name tags of the others'
/// cars. It shows only in a room. A key or a button opens either panel as well (shown beside them); while one is
/// open the screens have the keys and the pad, not the car, and closing it gives the car back.
class NetworkGameplayWidget final : public Component {
public:
    static void Layout(NetworkGameplayWidget& widget);

    void Init(std::shared_ptr<InputStateMashine> input);
    void ShowHideChat();
    void ShowHideRoomPlayers();
    /// Closes the open panel; false when none was open.
    bool HidePanels();
    bool AnyPanelShown() const;

    ItemTemplate<BillboardNickname> tagTemplate;
    Ref<NetworkChatWidget> chatWidget;
    Ref<RoomPlayersWidget> roomPlayersWidget;
    Ref<Node> networkButtonsCanvasGroup;
    Ref<Node> tagsLayer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    /// Hands the keys and the pad to the open panel, or back to the car.
    void FollowPanels(Ref<Node> select);

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    std::shared_ptr<InputStateMashine> inputStateMachine;
    std::map<int, Ref<BillboardNickname>> tags; ///< by view
};

/// One reason of the kick dialog. The master's own reason can be written anew, and is kept for the next time.
class KickReasonItemView final : public Component {
public:
    static void Layout(KickReasonItemView& row);
    void Init(const std::string& text, bool isMy);
    void EditMyReason();
    void SaveMyReason();
    void SelectReason();

    Ref<UiText> resonText;
    Ref<Node> editPanel;
    Ref<Node> editButton;
    Ref<TextField> inputMyReason;
    std::string reason;
    bool isMyReason = false;
};

/// Why the master sends a player out: one of the usual reasons, or the master's own.
class KickReasonDialog final : public BasePopUpDialog {
public:
    static inline const std::vector<std::string> DefaultResons{"High Ping", "Spam / Flood", "Threats",
                                                               "Scams, and Other Malicious Conduct", "Bad Behaviour"};
    static constexpr char myReasonText[] = "My reason";

    void OnOpen(int actor, std::string nickname);
    void SelectReason(const std::string& reason);
    void Cancel() { Close(); }

    ItemTemplate<KickReasonItemView> reasonTemplate;
    Ref<Node> content;
    Ref<UiText> title;

private:
    void FillContent();
    void SpawnReason(const std::string& reason, bool isMy);

    int playerForKick = 0;
};

} // namespace game
