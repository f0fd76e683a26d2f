/*
 * Lays out the rims and tyres screen and its list row. Two exclusive rows of choices pick the kind
 * and the axle, arrows step through the entries, and a scrolling list offers them directly. The
 * controls call the dialog's handlers, and the badges and dots placed on the choices are the nodes
 * that UpdateView shows or hides.
 */
#include "game/tuning/screens/game_rims_and_tires_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void SharedRimView::Layout(SharedRimView& row) {
    using namespace kit;
    Build(row, Clickable(Row({Symbol(Icon::Album), Label().OneLine().Grow().Into(row.label)}).Padding(space::normal, space::tight))
                   .OnClick(&SharedRimView::Select));
}

namespace kit {
namespace {

using Self = GameRimsAndTiresDialog;

void Layout(Self& dialog) {
    // ShowList makes its rows from this template each time the kind changes, so it must be set
    // before the dialog opens.
    dialog.rowTemplate = &SharedRimView::Layout;
    // Front and Back keep no reference in the dialog, since opening it sets just Both from code.
    ScenePage(dialog, "Rims and tyres", {
        Panel({
            Row({
                Choice("Rims", Icon::Album).Into(dialog.rimsTab).OnChange(&Self::SelectGameRims)
                    .Add(Badge("Changed").Into(dialog.rimsChanged)),
                Choice("Tyres", Icon::TripOrigin).Into(dialog.tiresTab).OnChange(&Self::SelectGameTires)
                    .Add(Badge("Changed").Into(dialog.tiresChanged)),
            }).Exclusive(),
            Row({
                Choice("Both").Into(dialog.bothSides).OnChange(&Self::SelectBoth),
                Choice("Front").OnChange(&Self::SelectFront).Add(Symbol(Icon::Circle, size::icon / 2).Accent().Into(dialog.frontChanged)),
                Choice("Back").OnChange(&Self::SelectBack).Add(Symbol(Icon::Circle, size::icon / 2).Accent().Into(dialog.backChanged)),
            }).Exclusive(),
            Row({
                IconButton(Icon::ChevronLeft, "Previous").OnClick(&Self::Previous),
                Label().OneLine().Centered().Grow().Into(dialog.indexLabel),
                IconButton(Icon::ChevronRight, "Next").OnClick(&Self::Next),
            }),
            Scroll(Column().Gap(space::none).ContentInto(dialog.content)).MaxHeight(size::tile * 2),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

const DialogTemplate<Self> registration(&Layout);
// Adds the menu entry during static initialisation, as the line above does for the layout.
const TuningSection section({TuningMenu::RIMS_AND_TIRES, "Rims and tyres", Icon::Album,
                             &TuningDialog::Returning<Self>});

} // namespace
} // namespace kit
} // namespace game
