#include "driver/driver.h"
#include "game/ui/controls/button_behaviours.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/controls/quarlen_mask_list.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/ui/lists/scroll_panel.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/ui/undo/pose_actions.h"
#include "game/ui/widgets/panel_selectors.h"
#include "game/ui/widgets/small_widgets.h"

/// The pop-ups and widgets that screens share. They need the game's dialogs and input, so the line `gallery` opens
/// them over the running game.
namespace game {
namespace {

class SharedGallery final : public BaseDialog {
public:
    void OnOpen() {
        finishes->Init<QuarlenDropdownOption>({{"Gloss", 10}, {"Candy", 20}, {"Flake", 30}});
        layers->Init({{"Body", 1}, {"Glass", 2}, {"Chrome", 4}}, false);
        preset->SetData("Street preset", 7, Bind(this, [this](int id) { Report(fmt::format("Preset {}", id)); }),
                        theme::SpriteOf(Icon::Star));
        const auto history = std::make_shared<UndoRedoSystem>(20);
        history->PerformAction(std::make_unique<ChangeScaleAction>(GetNode(), Vec3(1), Vec3(1)));
        undoRedo->Init(history, true, Bind(this, [this] { Report("Stepped"); }));
        picker->SetActiveColorpicker(true);
    }

    void Report(const std::string& what) { status->SetText(what); }
    void Ask() {
        UI().Open<AreYouSureDialog>("Sell this car?", Bind(this, [this] { Report("Sold"); }));
    }
    void AskThrice() {
        UI().Open<AreYouSureDialogTriple>("Scrap it?", Bind(this, [this] { Report("Scrapped"); }));
    }
    void Tell() { ShowMessage("The paint is dry."); }
    void Succeed() { ShowSuccessMessage("It worked."); }
    void Fail() { ShowErrorMessage("It did not work."); }
    void Refuse() { UI().Open<NotEnoughDialog>(NotEnoughDialog::gold); }
    void Illustrate() { UI().Open<TextAndImageDialog>("The whole city", Sprite::Load("City/Map")); }
    void Load() {
        UI().Open<LoadingPopUpDialog>();
        CallAfter(1, [] { UI().Close<LoadingPopUpDialog>(); });
    }
    void Explain() { tooltip->Show("Hold the switch to lift"); }
    void OnFinish(const QuarlenDropdownOption& option) { Report(fmt::format("Finish {}", option.value)); }
    void OnLayers(Flags flags) { Report(fmt::format("Layers {}", flags)); }
    void OnColor(Color color) { Report("Colour " + color.ToHex()); }

    Ref<UiText> status;
    Ref<QuarlenDropdown> finishes;
    Ref<QuarlenMaskList> layers;
    Ref<UniversalScrollItem> preset;
    Ref<UIRedoUndoWidget> undoRedo;
    Ref<ColorPickerWidget> picker;
    Ref<TooltipWidget> tooltip;
};

} // namespace
} // namespace game

namespace game::kit {
namespace {

// clang-format off
void Layout(SharedGallery& gallery) {
    using Self = SharedGallery;
    Page(gallery, "Shared controls", {Row({
        Panel({
            Button("Question", Icon::Help).Focused().OnClick(&Self::Ask),
            Button("Grave question", Icon::Delete).OnClick(&Self::AskThrice),
            Button("Message", Icon::Chat).OnClick(&Self::Tell),
            Button("Success", Icon::CheckCircle).OnClick(&Self::Succeed),
            Button("Failure", Icon::Error).OnClick(&Self::Fail),
            Button("Too dear", Icon::Toll).OnClick(&Self::Refuse),
            Button("Picture", Icon::Image).OnClick(&Self::Illustrate),
            Button("Busy", Icon::HourglassEmpty).OnClick(&Self::Load),
        }).Width(size::sidebar),
        Panel({
            OptionDropdown().Into(gallery.finishes).On(&QuarlenDropdown::onSelected, &Self::OnFinish),
            MaskList("Layers").Into(gallery.layers).On(&QuarlenMaskList::onChanged, &Self::OnLayers),
            Widget(&UniversalScrollItem::Layout).Into(gallery.preset),
            Button("Tooltip", Icon::Info).OnClick(&Self::Explain),
            Widget(&TooltipWidget::Layout).Into(gallery.tooltip),
            Widget(&UIRedoUndoWidget::Layout).Into(gallery.undoRedo),
            Widget(&TimeScalerWidget::Layout),
        }).Width(size::panel),
        Panel({
            Widget(&ColorPickerWidget::Layout).Into(gallery.picker).On(&ColorPickerWidget::onValueChanged, &Self::OnColor),
        }).Grow(),
    }).Gap(space::loose).AlignItems(Align::Stretch).Grow()}, {Caption("Ready").Into(gallery.status)});
}
// clang-format on

const DialogTemplate<SharedGallery> registration(&Layout);
const driver::Command command("gallery", [](driver::Driver& driver, const driver::Line&) {
    UI().CloseAllDialogs();
    UI().Open<SharedGallery>();
    driver.RunSeconds(0.5);
});

} // namespace
} // namespace game::kit
