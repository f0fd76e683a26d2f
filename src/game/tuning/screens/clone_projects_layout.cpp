/*
 * Lays out the popup for copying a project and the row that stands for one car in it. The rows are
 * not built here: the dialog gets a template and makes them once the car list is known.
 */
#include "game/tuning/screens/clone_projects_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void MyCarItemForClone::Layout(MyCarItemForClone& row) {
    using namespace kit;
    // The whole row takes the click, even while the badge shows; SelectCar ignores it when the car
    // cannot be cloned.
    Build(row, Clickable(Row({
                             Stack({Spinner(size::icon).At(Anchor::Center).Into(row.loadingAnimation),
                                    Picture().Fill().Into(row.carImage)})
                                 .Size(size::tile, size::tile * 0.6f),
                             Label().Literal().OneLine().Grow().Into(row.carNameText),
                             Badge("Not your build", color::muted).Into(row.cantClone),
                         }).Padding(space::normal, space::tight))
                   .OnClick(&MyCarItemForClone::SelectCar));
}

namespace kit {
namespace {

using Self = CloneProjectsDialog;

void Layout(Self& dialog) {
    // FillList creates its rows from this template, so it has to be set before the dialog opens.
    dialog.templateCar = &MyCarItemForClone::Layout;
    PopUp(dialog, "Copy a project", {
        Caption("What one of your own builds wears comes onto this car, and goes into the cart."),
        Row({
            Toggle("Decals").Into(dialog.checkDecals).OnChange(&Self::CloneDecals),
            Toggle("Accessories").Into(dialog.checkAccessories).OnChange(&Self::CloneAccessories),
        }),
        Scroll(Column().Gap(space::tight).ContentInto(dialog.content)),
        EmptyState(Icon::Garage, "You have no other car.").Into(dialog.emptyList),
        Actions({Button("Back", Icon::ArrowBack).Focused().OnClick(&Self::Close)}),
    });
}

const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
