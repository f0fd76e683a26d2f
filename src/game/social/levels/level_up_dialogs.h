#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/core/storage/setting.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "wire/wallet/level_gift.h"

namespace game {

class SelectGiftDialog;

/// The last level that the game has celebrated on this device; the first level seen is taken as celebrated.
inline constexpr Setting<int> LastCelebratedLevel{"LAST_CELEBRATED_LEVEL", 0};

/// Opens `LevelUpDialog` when the player's level has risen since the last celebration. Says whether it did.
bool CelebrateLevelUp(int level);

/// What a turned card shows.
struct GiftRewardData {
    GiftRewardData(Sprite sprite, int amount, Color imageColor = colors::white)
        : amount(amount), imageColor(imageColor), sprite(std::move(sprite)) {}

    int amount = 0;
    Color imageColor = colors::white;
    Sprite sprite;
};

/// Counts the level up from the one before, and hands over to the gift.
class LevelUpDialog final : public BasePopUpDialog {
public:
    /// With the level that the player had before the rise.
    void OnOpen(int level);

    Ref<UiText> levelText;
    Ref<UiImage> fillImageElipse;
    Ref<UiImage> fillImage1;
    Ref<UiImage> fillImage2;
    Ref<UiImage> fillImage3;
    Ref<UiImage> fillImage4;

protected:
    void OnDialogClose() override;

private:
    int level = 0;
};

/// One face-down card among several. Turning it asks the server for the level's gift and shows it.
class GiftCardAnimation final : public Component {
public:
    static void Layout(GiftCardAnimation& card);

    /// By pointer it turns a card that still takes the pointer; by key or pad it turns a card, or closes the
    /// dialog on the card already turned.
    void OnPressed();
    Task<> PlayOpenReward();
    /// Stops it taking the pointer, once another card has been turned.
    void DisableRaycasts();
    void EnableRaycasts();

    Ref<UiGroup> rewardPanel; ///< the face, clear while it lies face down
    Ref<Node> backPanel;
    Ref<UiText> rewardText;
    Ref<UiImage> rewardImage;
    Ref<SelectGiftDialog> dialog;
    Ref<UiGroup> uiGroup;
    bool IsGotGift = false;

private:
    bool turning = false;
};

/// The player turns one of the cards for the gift of the level reached.
class SelectGiftDialog final : public BasePopUpDialog {
public:
    /// With the title, and the level whose gift the server gives.
    void OnOpen(std::string title = "", int level = 0);

    /// Asks the server for the gift; nothing when it gives none, and then every card may be turned again. Nothing
    /// either while another card waits for its answer.
    Task<std::optional<GiftRewardData>> GetGiftReward();
    void DisableAllCards();
    void DelayedSelectFirstButton();

    Ref<Node> firstSelectedButton;
    Color goldColor = Color::Rgb(0xf5c04a);
    Sprite experienceSprite;
    Sprite goldSprite;
    Sprite moneySprite;
    Ref<UiText> titleText;
    std::vector<Ref<GiftCardAnimation>> cards;
    Ref<Node> closeButton;

private:
    int level = 0;
    bool asking = false; ///< one card at a time waits for the server
};

} // namespace game
