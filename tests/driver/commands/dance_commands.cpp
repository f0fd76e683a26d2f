#include "driver/screen.h"
#include "engine/async/time.h"
#include "engine/ui/ui_group.h"
#include "game/events/dance/screens/classic_dance_dialog.h"
#include "game/events/dance/screens/dance_move_buttons.h"
#include "game/events/dance/screens/show_dance_dialog.h"
#include "game/events/repeater/screens/repeater_dialog.h"
#include "game/ui/dialogs/i_dialog_manager.h"

namespace driver {
namespace {

using game::DanceMoves;

/// How a player dances: well or badly, and with which hand.
struct Dancer {
    bool well = true;
    std::string device = "keys"; ///< "keys", "pad" or "pointer"
};

/// A move as the hydraulics keys or the pad's cross make it, or a touch of its on-screen button.
void Move(Driver& driver, const Dancer& dancer, DanceMoves move, const std::vector<Ref<UiRect>>& buttons) {
    constexpr int framesHeld = 2;
    const auto index = static_cast<size_t>(move) - 1;
    if (dancer.device == "pointer") {
        driver.devices.MoveMouse(buttons.at(index)->ScreenRect().Center());
        driver.devices.SetMouseButton(true);
        driver.RunFrames(framesHeld);
        driver.devices.SetMouseButton(false);
        return;
    }
    const bool pad = dancer.device == "pad";
    const char* const keys[] = {"Keypad 8", "Keypad 2", "Keypad 6", "Keypad 4"};
    const char* const cross[] = {"dpup", "dpdown", "dpright", "dpleft"};
    const std::string name = pad ? cross[index] : keys[index];
    pad ? driver.devices.SetPad(name, 1) : driver.devices.SetKey(name, true);
    driver.RunFrames(framesHeld);
    pad ? driver.devices.SetPad(name, 0) : driver.devices.SetKey(name, false);
}

DanceMoves Other(DanceMoves move) {
    return move == DanceMoves::HOP_FRONT ? DanceMoves::HOP_BACK : DanceMoves::HOP_FRONT;
}

template <class Button>
std::vector<Ref<UiRect>> ButtonsByMove(const std::vector<Ref<Button>>& buttons) {
    std::vector<Ref<UiRect>> byMove(4);
    for (const Ref<Button>& button : buttons)
        byMove.at(static_cast<size_t>(button->move) - 1) = UiRect::Of(*button);
    return byMove;
}

/// Answers the item at the mark as soon as it is nearly there: with its move, or with another.
void ClassicStep(Driver& driver, const Dancer& dancer, game::GameplayClassicDanceDialog& dialog) {
    game::ClassicDanceWidget& widget = *dialog.classicDanceWidget;
    if (widget.SpawnedButtonsArray.empty() || widget.SpawnedButtonsArray.front()->GetPersentage() < 95)
        return driver.RunFrames();
    const DanceMoves move = widget.SpawnedButtonsArray.front()->move;
    Move(driver, dancer, dancer.well ? move : Other(move), ButtonsByMove(widget.hoppingButton));
}

/// Takes each target at its largest, or leaves them all to shrink away.
void ShowStep(Driver& driver, const Dancer& dancer, game::GameplayShowDanceDialog& dialog) {
    const game::ShowDanceWidget& widget = *dialog.showDanceWidget;
    for (const Ref<game::ShowDanceItem>& item : widget.danceShowItems) {
        if (!dancer.well || !item->canvasGroup->blocksPointer || item->Precision() < 95)
            continue;
        if (dancer.device == "pointer") {
            driver.devices.MoveMouse(UiRect::Of(*item).ScreenRect().Center());
            driver.devices.SetMouseButton(true);
            driver.RunFrames();
            driver.devices.SetMouseButton(false);
        } else {
            const bool pad = dancer.device == "pad";
            pad ? driver.devices.SetPad("a", 1) : driver.devices.SetKey("Return", true);
            driver.RunFrames();
            pad ? driver.devices.SetPad("a", 0) : driver.devices.SetKey("Return", false);
        }
        break;
    }
    driver.RunFrames();
}

/// Once the bot has shown the wave, repeats it, or gets the first move wrong.
void RepeaterStep(Driver& driver, const Dancer& dancer, game::GameplayRepeaterDialog& dialog) {
    if (!(dialog.playerButtons->alpha > 0) || dialog.Game().IsGameFinished)
        return driver.RunFrames();
    const std::vector<Ref<UiRect>> buttons = ButtonsByMove(dialog.moveButtons);
    const std::vector<DanceMoves> moves = dialog.Game().botsMoves;
    for (const DanceMoves move : moves) {
        Move(driver, dancer, dancer.well ? move : Other(move), buttons);
        driver.RunFrames(10);
        if (!dancer.well)
            break;
    }
}

/// `dance SECONDS well|badly [keys|pad|pointer]`: plays the dance or the repeater that is on the screen for that
/// many game seconds, as a player who watches it would: keys at the mark, taps on the largest targets, the bot's
/// moves repeated. Badly, every answer is wrong and no target is touched.
void Dance(Driver& driver, const Line& line) {
    const Dancer dancer{.well = line[1].text == "well", .device = line.Has(2) ? line[2].text : "keys"};
    if (!dancer.well && line[1].text != "badly")
        throw Error("{} is neither well nor badly", line[1].text);
    if (dancer.device == "pad" && driver.devices.PlugInPad())
        driver.RunFrames(2);
    const double until = Time::Now() + line.Number(0);
    game::IDialogManager& ui = game::UI();
    while (Time::Now() < until) {
        if (const auto classic = ui.GetOpenedDialog<game::GameplayClassicDanceDialog>())
            ClassicStep(driver, dancer, *classic);
        else if (const auto show = ui.GetOpenedDialog<game::GameplayShowDanceDialog>())
            ShowStep(driver, dancer, *show);
        else if (const auto repeater = ui.GetOpenedDialog<game::GameplayRepeaterDialog>())
            RepeaterStep(driver, dancer, *repeater);
        else
            driver.RunFrames();
    }
}

const Command dance("dance", &Dance);

} // namespace
} // namespace driver
