/*
 * Builds the screen of extra lamps and the row used in both of its lists. The side panel holds two
 * alternatives, editPanel and the catalogue in addPanel, and the dialog shows one at a time. The
 * references filled here are what the dialog's methods switch and fill, so the layout has to be
 * built before OnOpen runs.
 */
#include "game/tuning/screens/light_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

// OpenAddLightWidget looks for an engine::Button inside the first row and selects it, so whatever
// replaces Choosable must still contain one.
void AdditionalLightItemView::Layout(AdditionalLightItemView& item) {
    using namespace kit;
    item.GetNode().name = "Lamp";
    Build(item, Choosable(Row({ModelPicture().Size(size::largeIcon).Into(item.content),
                               Label().OneLine().Into(item.labelText).Grow()}))
                    .Into(item.selector)
                    .OnClick(&AdditionalLightItemView::OnSelected));
}

namespace kit {
namespace {

using Self = LightDialog;

void Layout(Self& dialog) {
    // Both lists create their rows from this template while the dialog runs, so it must be set
    // before the first UpdateViews.
    dialog.itemTemplate = &AdditionalLightItemView::Layout;
    // The fitted list and the lamp's controls are nested in editPanel and vanish with it. The
    // placing tools are anchored outside it, so the dialog switches toolsPanel separately whenever
    // the catalogue opens or closes.
    ScenePage(dialog, "Extra lights", {
        Panel({
            Column({
                Button("Add a lamp", Icon::Add).Named("AddLamp").Focused().Into(dialog.addButton)
                    .OnClick(&Self::OpenAddLightWidget),
                Section("On the car", {List().ContentInto(dialog.installedContent)}).Into(dialog.installedItemsPanel),
                Column({
                    Field("Lights with", OptionDropdown().Named("Function").Into(dialog.lightTypesDropdown)
                                             .On(&QuarlenDropdown::onSelected, &Self::OnLightTypeChanged)),
                    Row({
                        Button("Copy", Icon::ContentCopy).Named("CopyLamp").OnClick(&Self::CopySelectedlight),
                        Button("Remove", Icon::Delete).Named("RemoveLamp").OnClick(&Self::DeleteSelectedLight),
                    }),
                }).Into(dialog.installedLightEditPanel),
            }).Into(dialog.editPanel),
            Section("Lamps", {List().ContentInto(dialog.catalogueContent)}).Into(dialog.addPanel),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Column({PlacingToolsRow(dialog.placing)}).Into(dialog.toolsPanel)
            .At(Anchor::Bottom, {0, size::control + space::loose}),
        Row({
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay).OnClick(&Self::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

// Both constants do their work in their constructors, at static initialisation: the first binds
// the layout to the dialog, the second describes its menu entry.
const DialogTemplate<Self> registration(&Layout);
const TuningSection section({TuningMenu::LIGHTS, "Extra lights", Icon::Lightbulb, &TuningDialog::Returning<Self>});

} // namespace
} // namespace kit
} // namespace game
