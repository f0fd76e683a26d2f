/*
 * Lays out the cut screen: the list of cuts with its add button, the panel for the selected cut,
 * the placing tools and the way back. It stores references to the controls in the dialog, which
 * later shows or hides them by whether there is a cut. Two objects at the end register the screen
 * and its menu entry.
 */
#include "engine/ui/controls/toggle.h"
#include "game/tuning/screens/cut_mesh_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void CutLayersPanel::Layout(CutLayersPanel& panel) {
    using namespace kit;
    Elements switches;
    for (const auto& [layer, text] : Offered())
        switches.push_back(Checkbox(text).OnChange(&CutLayersPanel::OnSwitched).Do([&panel](Node& node) {
            panel.switches.push_back(node.GetComponent<engine::Toggle>());
        }));
    Build(panel, Section("Cut through", {GridOfColumns(2, std::move(switches))}));
}

namespace kit {
namespace {

using Self = CutMeshDialog;

void Layout(Self& dialog) {
    // The dropdown and the hint share one row; RefreshOptionsDropdown shows one and hides the
    // other.
    ScenePage(dialog, "Cuts", {
        Panel({
            Row({
                OptionDropdown().Named("Cut").Grow().Into(dialog.cutDropdown)
                    .On(&QuarlenDropdown::onSelected, &Self::OnSelectedIndex),
                Caption("Add a box, then choose what it cuts through.").Grow().Into(dialog.emptyHint),
                IconButton(Icon::Add, "AddCut").Focused().Into(dialog.addNew).OnClick(&Self::AddNewCut),
            }),
            Column({
                Widget(&CutLayersPanel::Layout).Into(dialog.layerPanel),
                Button("Remove this cut", Icon::Delete).Named("RemoveCut").OnClick(&Self::RemoveCurrentCut),
            }).Into(dialog.editPanel),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
        Column({PlacingToolsRow(dialog.placing)}).Into(dialog.toolsPanel).At(Anchor::Bottom, {0, size::control + space::loose}),
        Row({
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay).OnClick(&Self::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

// Constructed during static initialisation, so no call elsewhere in these lines is needed to hand
// over the layout.
const DialogTemplate<Self> registration(&Layout);
const TuningSection section({TuningMenu::CUT_MESH, "Cuts", Icon::ContentCut, &TuningDialog::Returning<Self>});

} // namespace
} // namespace kit
} // namespace game
