/*
 * Celebrates a new level and then hands out its gift. CelebrateLevelUp opens the level dialog, and
 * closing that opens the gift dialog with the level reached. A pressed card asks its dialog for
 * the reward, which allows one request at a time, and turns over to show it. A failed request puts
 * the cards back as they were, so the player can try again.
 */
#include "game/social/levels/level_up_dialogs.h"

#include "engine/async/tween/tweens.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/events/focus.h"
#include "game/api/events/reward_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/ui/theme/theme.h"
#include "game/world/audio/audio_manager.h"

namespace game {

bool CelebrateLevelUp(int level) {
    const int last = LastCelebratedLevel.Get();
    // Stored before the test, so a lower level counts as well: after 9, finding 3 shows nothing,
    // but reaching 4 then celebrates.
    LastCelebratedLevel.Set(level);
    // A device that has celebrated nothing yet, or another player's, starts from the level it finds.
    if (last == 0 || level <= last)
        return false;
    // The dialog takes the level before and counts up by one. From 5 to 7 there is one dialog,
    // going from 6 to 7.
    UI().Open<LevelUpDialog>(level - 1);
    return true;
}

void LevelUpDialog::OnOpen(int levelBefore) {
    level = levelBefore;
    levelText->SetText(std::to_string(level));
    Node& label = levelText->GetNode();
    // The label shrinks to nothing while the bars fill, so the number changes unseen and the new
    // one grows into view.
    TweenScale(label, Vec3(0), 1);
    TweenField(*fillImageElipse, fillImageElipse->fillAmount, 1.0f, 1).OnComplete([this] {
        AudioManager::CreatePlayAudioObject(AudioManager::sfxLevelUp);
        levelText->SetText(std::to_string(level + 1));
        TweenScale(levelText->GetNode(), Vec3(1), 0.5f);
    });
    for (const Ref<UiImage>& fill : {fillImage1, fillImage2, fillImage3, fillImage4})
        TweenField(*fill, fill->fillAmount, 1.0f, 1);
}

void LevelUpDialog::OnDialogClose() {
    // `level` is still the level before, so the gift belongs to the next one.
    UI().Open<SelectGiftDialog>("New Level Gift", level + 1);
    BasePopUpDialog::OnDialogClose();
}

void SelectGiftDialog::OnOpen(std::string title, int levelReached) {
    level = levelReached;
    titleText->SetText(std::move(title));
    CallAfter(0.1f, Bind(this, &SelectGiftDialog::DelayedSelectFirstButton));
}

void SelectGiftDialog::DelayedSelectFirstButton() {
    Focus::Get().Select(firstSelectedButton);
}

void SelectGiftDialog::DisableAllCards() {
    for (const Ref<GiftCardAnimation>& card : cards)
        card->DisableRaycasts();
}

Task<std::optional<GiftRewardData>> SelectGiftDialog::GetGiftReward() {
    // A second card pressed during the request gets nullopt, and so becomes ready for another
    // press.
    if (std::exchange(asking, true))
        co_return std::nullopt;
    DisableAllCards();
    const std::optional<wire::LevelGift> gift = co_await Services::Get<RewardService>()->GetLevelGift(level);
    asking = false;
    if (!gift) {
        for (const Ref<GiftCardAnimation>& card : cards)
            card->EnableRaycasts();
        ShowErrorPopUp("The gift could not be collected. Try again in a moment.");
        co_return std::nullopt;
    }
    // Also marks the gift as given: OnPressed starts no card once this button is active.
    closeButton->SetActive(true);
    Services::Get<CurrencyService>()->Get();
    const wire::Wallet& amount = gift->amount;
    // Only the first positive amount is shown, in the order money, gold, experience. With no
    // money, 5 gold and 20 experience, the card shows 5 gold.
    if (amount.Money() > 0)
        co_return GiftRewardData(moneySprite, amount.Money());
    if (amount.Gold() > 0)
        co_return GiftRewardData(goldSprite, amount.Gold(), goldColor);
    co_return GiftRewardData(experienceSprite, amount.Xp());
}

void GiftCardAnimation::DisableRaycasts() {
    uiGroup->blocksPointer = false;
}

void GiftCardAnimation::EnableRaycasts() {
    uiGroup->blocksPointer = true;
}

void GiftCardAnimation::OnPressed() {
    if (IsGotGift)
        return dialog->Close();
    if (!dialog->closeButton->IsActive())
        PlayOpenReward();
}

Task<> GiftCardAnimation::PlayOpenReward() {
    // Stays set after a success, so a card turns only once; a failure clears it.
    if (std::exchange(turning, true))
        co_return;
    const std::optional<GiftRewardData> reward = co_await dialog->GetGiftReward();
    if (!reward) {
        turning = false;
        co_return;
    }
    IsGotGift = true;
    for (const Ref<GiftCardAnimation>& other : dialog->cards)
        if (other.Find() != this)
            other->uiGroup->alpha = 0.4f;
    rewardText->SetText(std::to_string(reward->amount));
    rewardImage->sprite = reward->sprite;
    rewardImage->color = reward->imageColor;
    AudioManager::CreatePlayAudioObject(AudioManager::sfxCardFlip);
    // The card turns edge-on, shows its face and turns back flat, so that the face never reads backwards.
    co_await TweenLocalEulerAngles(GetNode(), {0, -90, 0}, 0.5f);
    backPanel->SetActive(false);
    rewardPanel->alpha = 1;
    // The card is edge-on at both -90 and 90 degrees, so this jump is not seen.
    GetNode().SetLocalEulerAngles({0, 90, 0});
    co_await TweenLocalEulerAngles(GetNode(), {0, 0, 0}, 0.5f);
}

} // namespace game
