/*
 * Lays out the two sound screens of the tuning studio, one for the engine and one for the horn,
 * and adds both to the tuning menu. The engine screen offers a list whose rows are made at run
 * time from soundTemplate, while the horn screen steps through sounds with arrows and shows one
 * name at a time. Both have their own Back button along the bottom edge.
 */
#include "game/tuning/screens/engine_sound_dialog.h"
#include "game/tuning/screens/horn_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void EngineSoundItemView::Layout(EngineSoundItemView& row) {
    using namespace kit;
    // The narrow coloured bar is handed over as border, so it can be switched apart from the row's
    // icon and text.
    Build(row, Clickable(Row({
        Swatch(color::accent).Size(6, size::icon).Into(row.border),
        Symbol(Icon::GraphicEq).Accent(),
        Label().Into(row.idText).Grow(),
    }).Padding(space::normal)).OnClick(&EngineSoundItemView::Select));
}

namespace kit {
namespace {

void Layout(EngineSoundDialog& dialog) {
    // Needed before the list is filled, as content starts empty.
    dialog.soundTemplate = &EngineSoundItemView::Layout;
    // The reset button is stored through Do rather than Into: the lambda receives the built node
    // and assigns it to ResetToDefaultButton.
    ScenePage(dialog, "Engine sound", {
        Panel({
            List().ContentInto(dialog.content),
            Button("Rev it", Icon::Speed).Primary().OnClick(&EngineSoundDialog::PushTrottle),
            Button("As it was", Icon::Undo).OnClick(&EngineSoundDialog::ResetToDefaultSound)
                .Do([&dialog](Node& node) { dialog.ResetToDefaultButton = node; }),
        }).Width(size::sidebar).MaxHeight(size::besideBars).At(Anchor::Left, {space::screenEdge, 0}),
        Row({
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay).OnClick(&EngineSoundDialog::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

void Layout(HornDialog& dialog) {
    // The panel is raised from the bottom by a control's height plus a loose gap, which leaves
    // room for the Back row beneath it.
    ScenePage(dialog, "Horn", {
        Panel({
            Row({
                IconButton(Icon::ChevronLeft, "Previous horn").OnClick(&HornDialog::PreviousSound),
                Heading().Into(dialog.SoundName).Centered().Grow(),
                IconButton(Icon::ChevronRight, "Next horn").OnClick(&HornDialog::NextSound),
            }),
            Button("Sound it", Icon::Campaign).Primary().OnClick(&HornDialog::PlayAndSelectSound),
        }).Width(size::sidebar).At(Anchor::Bottom, {0, size::control + space::loose}),
        Row({
            Spacer(),
            Button("Back", Icon::ArrowBack).Styled(Emphasis::Overlay).OnClick(&HornDialog::BackButtonActions),
        }).At(Anchor::BottomEdge),
    });
    AddTouchPad(dialog);
}

// Layout is overloaded here, and the dialog type in each template argument decides which of the
// two functions &Layout means.
const DialogTemplate<EngineSoundDialog> engineSound(&Layout);
const DialogTemplate<HornDialog> horn(&Layout);
const TuningSection engineSoundSection({TuningMenu::ENGINE_SOUND, "Engine sound", Icon::GraphicEq,
                                        &TuningDialog::Returning<EngineSoundDialog>});
const TuningSection hornSection({TuningMenu::HORN, "Horn", Icon::Campaign, &TuningDialog::Returning<HornDialog>});

} // namespace
} // namespace kit
} // namespace game
