/*
 * Lays out the pop-up that lists the places: a row for each entry of the location library, the
 * low-memory message and a close button. The message's node goes into the dialog's
 * warningMemoryPanel, which OnOpen needs in order to show or hide it. The registration object at
 * the end links the layout to its dialog type.
 */
#include "game/core/registry/db.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/city/locations.h"
#include "game/world/city/screens/select_location_dialog.h"

namespace game::kit {
namespace {

// A cost of 500 is shown as the number, a cost of 0 or less as "Open".
Element Place(const LocationData& location) {
    return Row({
        Column({Heading(location.locationName).Literal(),
                Caption(fmt::format("Level {}   Bets {} to {}", location.levelForOpen, location.HoppingMinBet,
                                    location.HoppingMaxBet))})
            .Gap(space::none)
            .Grow(),
        Stat(Icon::Paid, location.goldCost > 0 ? std::to_string(location.goldCost) : "Open"),
    })
        .Padding(space::normal)
        .Background(color::card);
}

void Layout(SelectLocationDialog& dialog) {
    PopUp(dialog, "Places", {
        Column(Each(DB::Get<LocationsLib>().locationsdata, &Place)).Gap(space::tight),
        Message("This device has little memory: a place may load slowly.").Into(dialog.warningMemoryPanel),
        Button("Close", Icon::Close).Focused().OnClick(&SelectLocationDialog::Close),
    });
}

const DialogTemplate<SelectLocationDialog> registration(&Layout);

} // namespace
} // namespace game::kit
