/*
 * Builds the node trees for the two level-up dialogs and for the gift card, and stores the nodes
 * that change later in Ref fields of the dialog or card. Each dialog type is tied to its layout
 * function by a constant, while the card's layout is a static member that the gift dialog uses for
 * its four cards. The trees set only the starting state: empty rings and texts, face-down cards
 * and a hidden closing button.
 */
#include "game/social/levels/level_up_dialogs.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

// Makes the outline a radial fill and hands its image back through `fill`, so the caller can
// animate it.
Element Ring(float side, float thickness, Color tone, Ref<UiImage>& fill) {
    return Picture(Sprite::Outline(infinity, thickness))
        .Size(side)
        .Edit<UiImage>([tone](UiImage& image) {
            image.color = tone;
            image.type = ImageType::Filled;
            image.fillMethod = FillMethod::Radial360;
            image.fillOrigin = 2;
            // Nothing of the ring is drawn at 0; raising the amount towards 1 sweeps it round.
            image.fillAmount = 0;
        })
        .Into(fill);
}

void LayoutLevelUp(LevelUpDialog& dialog) {
    // All rings share one centre, so their sides alone decide the nesting: 250 is outermost, then
    // 220, 190, 170 and 150. The height of 260 leaves 5 above and below the widest one.
    PopUp(dialog, "Level up!", {
        Stack({
            Ring(220, 10, color::accent, dialog.fillImageElipse).At(Anchor::Center),
            Ring(190, 4, color::accent.WithAlpha(0.6f), dialog.fillImage1).At(Anchor::Center),
            Ring(170, 3, color::accent.WithAlpha(0.45f), dialog.fillImage2).At(Anchor::Center),
            Ring(150, 2, color::accent.WithAlpha(0.3f), dialog.fillImage3).At(Anchor::Center),
            Ring(250, 2, color::accent.WithAlpha(0.3f), dialog.fillImage4).At(Anchor::Center),
            Text("", theme::Type::Display).Centered().Into(dialog.levelText).At(Anchor::Center),
        }).Height(260),
        Message("A new level, and a gift to go with it."),
        Actions({Button("Collect the gift", Icon::Redeem).Primary().Focused().OnClick(&LevelUpDialog::Close)}),
    });
}

void LayoutGift(SelectGiftDialog& dialog) {
    dialog.moneySprite = theme::SpriteOf(theme::moneyIcon);
    dialog.goldSprite = theme::SpriteOf(theme::goldIcon);
    dialog.experienceSprite = theme::SpriteOf(Icon::Star);
    // Each card gets a reference back to the dialog, which it needs to ask for the gift, and is
    // listed in `cards` so that the dialog can reach them together.
    const auto card = [&dialog] {
        return Widget(&GiftCardAnimation::Layout)
            .Edit<GiftCardAnimation>([&dialog](GiftCardAnimation& each) { each.dialog = dialog; })
            .Into(dialog.cards);
    };
    // The first card is stored a second time as the button to select first. The closing button
    // starts inactive, so it has to be activated before the player can press it.
    PopUp(dialog, ScreenTitle(Title().OneLine().Into(dialog.titleText)), {
        Message("Turn one card."),
        Row({card().Into(dialog.firstSelectedButton), card(), card(), card()}).Gap(space::normal).Justify(Align::Center),
        Actions({Button("Take it", Icon::Check).Primary().Inactive().Into(dialog.closeButton)
                     .OnClick(&SelectGiftDialog::Close)}),
    }, size::widePopUp);
}

const DialogTemplate<LevelUpDialog> levelUp(&LayoutLevelUp);
const DialogTemplate<SelectGiftDialog> gift(&LayoutGift);

} // namespace
} // namespace game::kit

namespace game {

void GiftCardAnimation::Layout(GiftCardAnimation& card) {
    using namespace kit;
    // The back and the face fill the same stack, and the face starts at alpha 0, so only the back
    // shows. The inner group fades the face alone; the outer one, `uiGroup`, covers the whole
    // card.
    Build(card, Clickable(Stack({
                              Column({Emblem(Icon::Redeem)}).Justify(Align::Center).Into(card.backPanel),
                              Column({
                                  Picture().Size(size::largeIcon).AlignSelf(Align::Center).Into(card.rewardImage),
                                  Text("", theme::Type::Title).Centered().Into(card.rewardText),
                              })
                                  .Justify(Align::Center)
                                  .Gap(space::normal)
                                  .With<UiGroup>([](UiGroup& face) { face.alpha = 0; })
                                  .Into(card.rewardPanel),
                          }))
                    .Size(150, 200)
                    .With<UiGroup>()
                    .Into(card.uiGroup)
                    .OnClick(&GiftCardAnimation::OnPressed));
}

} // namespace game
