/*
 * Describes two pieces of the tuning screen's interface: a clickable menu row and the whole dialog
 * around it. The dialog layout stores the row layout as its item template and binds controls to
 * the dialog's fields and handlers. The scrolling column it hands over as content has no rows yet.
 */
#include "game/garage/screens/button_select_studio.h"
#include "game/ui/widgets/player_panels.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void TuningMenuItemView::Layout(TuningMenuItemView& row) {
    using namespace kit;
    // The growing label takes up the spare width and so keeps the chevron at the right end. The
    // click belongs to the whole padded row, not to the icon or the text.
    Build(row, Clickable(Row({
                               Symbol(Icon::Tune).Into(row.icon),
                               Label().OneLine().Grow().Into(row.label),
                               Symbol(Icon::ChevronRight).Muted(),
                           }).Padding(space::normal, space::tight))
                   .Into(row.button)
                   .OnClick(&TuningMenuItemView::Select));
}

namespace kit {
namespace {

void Layout(TuningDialog& dialog) {
    dialog.templateItemView = &TuningMenuItemView::Layout;
    // In the bottom row the Spacer parts the four build controls on the left from the garage and
    // shop buttons on the right.
    ScenePage(dialog, "Tuning", {
        Panel({
            Scroll(Column().Gap(space::none).ContentInto(dialog.content)),
        }).Width(size::sidebar).MaxHeight(size::besideBars).At(Anchor::Left, {space::screenEdge, 0}),
        Row({
            Toggle("Hidden from others").Into(dialog.hideSocialCheckbox).OnChange(&TuningDialog::HideCarFromOtherUsers),
            Widget(&ButtonSelectStudio::Layout).Named("Studio").Into(dialog.selectStudioWidget),
            Button("Copy a project", Icon::ContentCopy).Styled(Emphasis::Overlay).OnClick(&TuningDialog::OpenCloningDialog),
            IconButton(Icon::Save, "Save build").Styled(Emphasis::Overlay).OnClick(&TuningDialog::SaveBuild),
            Spacer(),
            Button("Back to garage", Icon::Garage).Styled(Emphasis::Overlay).Into(dialog.backButton)
                .OnClick(&TuningDialog::BackButtonActions),
            Button("Shop", Icon::ShoppingCart).Primary().Width(size::tile).Into(dialog.buttonShop)
                .OnClick(&TuningDialog::OpenShop),
        }).At(Anchor::BottomEdge),
    }, {
        Widget(&CurrencyPanel::Layout),
    });
    AddTouchPad(dialog);
}

// The target type picks the overload of Layout that takes a TuningDialog.
const DialogTemplate<TuningDialog> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
