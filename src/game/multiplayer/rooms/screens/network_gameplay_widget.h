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

/// A line of the room's chat.
class RoomChatLine final : public Component {
public:
    static void Layout(RoomChatLine& line);

    Ref<UiText> text;
};

/// A player in the room's list: name, ping, and for the master a kick.
class UserListScrollItem final : public Component {
public:
    static void Layout(UserListScrollItem& row);
    void Init(const RoomActor& player, bool canKick);
    void KickPlayer();

    Ref<UiText> userNameText;
    Ref<UiText> pingText;
    Ref<Node> kickButton;
    int actor = 0;
    std::string nickname;
};

/// The room's buttons over the driving screen: the chat, the list of players, and the name tags of the others'
/// cars. It shows only in a room.
class NetworkGameplayWidget final : public Component {
public:
    static void Layout(NetworkGameplayWidget& widget);

    void ShowHideChat();
    void ShowHideRoomPlayers();
    void Send();

    ItemTemplate<UserListScrollItem> playerRow;
    ItemTemplate<BillboardNickname> tagTemplate;
    ItemTemplate<RoomChatLine> lineTemplate;
    Ref<Node> networkButtons;
    Ref<Node> chatPanel;
    Ref<Node> chatLines;
    Ref<TextField> chatInput;
    Ref<UiText> chatLinesCount;
    Ref<Node> spriteNewMessage;
    Ref<Node> playersPanel;
    Ref<Node> playersContent;
    Ref<UiText> masterText;
    Ref<Node> tagsLayer;

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void RedrawChat();
    void UpdateList();

    static constexpr float listEvery = 2; ///< seconds

    std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    std::shared_ptr<RoomChat> chat;
    float listedAgo = 0;
    int shownVersion = -1;
    std::map<int, Ref<BillboardNickname>> tags; ///< by view
};

/// Why the master sends a player out: one of the usual reasons, or the master's own.
class KickReasonDialog final : public BasePopUpDialog {
public:
    static inline const std::vector<std::string> DefaultResons{"High Ping", "Spam / Flood", "Threats",
                                                               "Scams, and Other Malicious Conduct", "Bad Behaviour"};

    void OnOpen(int actor, std::string nickname);
    void SelectReason(const std::string& reason);
    void SelectMyReason();
    void Cancel() { Close(); }

    Ref<TextField> inputMyReason;
    Ref<UiText> title;

private:
    int playerForKick = 0;
};

} // namespace game
