/*
 * Builds the element tree of the repeater's screen and fills the dialog's references with the
 * parts that it later changes. The table of move looks is walked twice, once for the bot's
 * pictures and once for the player's buttons, so both rows have the same moves in the same order.
 * The dialog's code works only through the references and lists filled here.
 */
#include "engine/ui/ui_group.h"
#include "game/events/dance/screens/dance_move_buttons.h"
#include "game/events/dance/screens/dance_move_looks.h"
#include "game/events/repeater/screens/repeater_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

using Repeater = GameplayRepeaterDialog;

void Layout(Repeater& dialog) {
    Elements botMoves;
    for (const DanceMoveLook& look : danceMoveLooks)
        botMoves.push_back(Emblem(look.icon).Edit<UiRect>([&dialog, move = look.move](UiRect& picture) {
            dialog.hopButtons.push_back({.Move = move, .buttonUIGroup = picture.GetNode()});
        }));
    Elements playerMoves;
    for (const DanceMoveLook& look : danceMoveLooks)
        playerMoves.push_back(IconButton(look.icon, look.name).Size(size::control).Unfocusable()
            .With<RepeatorModeMoveButton>([&dialog, move = look.move](RepeatorModeMoveButton& button) {
                // PressHopButton finds a button by this move. The link back to the dialog is set
                // later, in OnOpen.
                button.move = move;
                dialog.moveButtons.emplace_back(button);
            }));

    // The texts given here stand only until the dialog writes its own. The group on the "Time"
    // column lets one alpha hide caption and number together, and the one on "Your turn" lets the
    // whole row be hidden and closed to presses.
    Hud(dialog, {
        Row({
            Column({Caption("Wave").Muted(), Title("1").Into(dialog.waveText)}).Width(size::thumbnail),
            Column({Caption("Moves").Muted(), Title("0/1").Into(dialog.movesText)}).Width(size::thumbnail),
            Column({Caption("Time").Muted(), Title("0:10").Into(dialog.timerText)}).Width(size::thumbnail)
                .With<UiGroup>([&dialog](UiGroup& group) { dialog.timerPanel = group; }),
        }).Gap(space::loose).Padding(space::normal).Background(color::panel).At(Anchor::Top),
        Column({Caption("The bot shows").Muted().Centered(), Row(std::move(botMoves)).Gap(space::tight)})
            .Gap(space::tight).Padding(space::normal).Background(color::panel).At(Anchor::Left),
        Title("").Centered().At(Anchor::Center, {0, 160}).Into(dialog.StartCountDownText),
        Title("").Centered().At(Anchor::Center).Into(dialog.ScreenMessageText),
        Column({Caption("Your turn").Muted().Centered(), Row(std::move(playerMoves)).Gap(space::tight)})
            .Gap(space::tight).With<UiGroup>([&dialog](UiGroup& group) { dialog.playerButtons = group; })
            .At(Anchor::BottomRight),
        IconButton(Icon::Pause, "Pause").Styled(Emphasis::Overlay).Unfocusable().OnClick(&Repeater::Pause)
            .At(Anchor::TopRight),
    });
}

const DialogTemplate<Repeater> registration(&Layout);

} // namespace
} // namespace game::kit
