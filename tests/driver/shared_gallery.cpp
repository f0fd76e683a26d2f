/*
 * Builds two dialogs full of shared widgets and lets a driver script open them. For each dialog a
 * Layout function makes the tree, stores widgets in the dialog's fields with Into and ties their
 * events to its methods; OnOpen then gives the widgets their data, so it relies on those fields
 * being filled. Many handlers write what happened into the status text, where a script can read
 * the outcome. SharedGallery opens first, and its "More controls" button leads to MoreControls.
 */
#include "driver/driver.h"
#include "engine/base/text/enum_name.h"
#include "game/tuning/screens/mask_car_layer_option.h"
#include "game/ui/controls/button_behaviours.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/controls/drag_handles.h"
#include "game/ui/controls/quarlen_mask_list.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/dialogs/ui_back_button.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/kit/kit.h"
#include "game/ui/lists/scroll_panel.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/pop_ups/base_screen_message.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/ui/undo/pose_actions.h"
#include "game/ui/widgets/looping_animations.h"
#include "game/ui/widgets/panel_selectors.h"
#include "game/ui/widgets/small_widgets.h"

/// The pop-ups and widgets that screens share. They need the game's dialogs and input, so the line `gallery` opens
/// them over the running game.
namespace game {
namespace {

/// The behaviours that stand beside ordinary controls, and the looping decorations.
class MoreControls final : public BaseDialog {
public:
    // The widget's icon and label are supplied here, not in Layout, which leaves the icon as
    // Icon::None.
    void OnOpen() {
        tilt->Init(true, "Steer by tilting", theme::SpriteOf(Icon::Tune),
                   Bind(this, [this](bool on) { Report(on ? "Tilt on" : "Tilt off"); }));
    }

    void Report(const std::string& what) { status->SetText(what); }
    void OnFavourite(bool on) { Report(on ? "Favourite on" : "Favourite off"); }
    // The running count gives each handled press a text of its own: two presses that both get
    // through end at "Hops 2", while one that the delay swallows leaves "Hops 1".
    void Hop() { Report(fmt::format("Hops {}", ++hops)); }
    void Boost() { Report(fmt::format("Boosts {}", ++boosts)); }
    // Driven by the onShowBottom event of the "Tools" button. The group starts hidden in Layout,
    // so the first event expected here is the one that shows it.
    void OnTools(bool shown) {
        shown ? ShowGroup(tools) : HideGroup(tools);
        Report(shown ? "Tools shown" : "Tools hidden");
    }
    void OnPumps(int pumps) { Report(fmt::format("Pumps {}", pumps)); }
    // Two decimals keep the text steady for a script to compare: 0.5 reads "Height 0.50".
    void OnHeight(float height) { Report(fmt::format("Height {:.2f}", height)); }
    // The numbers 0 and 1 here and in ToggleRear agree with both the ids and the order that
    // Drawers gives its panels. Keep the three in step when adding or moving a drawer.
    void ToggleFront() { drawers->OpenOrClose(0); }
    void ToggleRear() { drawers->OpenOrClose(1); }
    void ToggleBusy(bool busy) {
        busy ? working->Show() : working->Hide();
        Report(busy ? "Spinning" : "Still");
    }

    // Layout fills these references through Into. The handlers and Start use them without a check,
    // so a widget taken out of the layout must also go from the code that uses it.
    Ref<UiText> status;
    Ref<ToggleWithTextAndIcon> tilt;
    Ref<UiGroup> tools;
    Ref<UIPanelsSelector> drawers;
    Ref<LoadingAnimationWidget> working;

private:
    // The layout is forced first, because the positions and sizes read below come from it.
    void Start() override {
        // Each drawer rests below its frame, out of sight, and rises by its height.
        UiRect::Of(*this).LayOutNow();
        for (const Ref<PanelControl>& drawer : drawers->panels) {
            // The place the layout gave is the open one, and the closed one lies a full height
            // lower. A drawer at y 10 that is 80 high opens at 10 and closes at 10 - 80 = -70. It
            // is then put at the closed place, so the dialog starts with its drawers down.
            drawer->openPosition = drawer->GetNode().LocalPosition().y;
            drawer->closePosition = drawer->openPosition - UiRect::Of(*drawer).Size().y;
            drawer->GetNode().SetLocalPosition({0, drawer->closePosition, 0});
        }
    }

    int hops = 0;
    int boosts = 0;
};

// Opens the shared pop-ups from a column of buttons and holds the shared widgets beside them. Its
// history contains a single Step, which does nothing but write a word into lastStep, so undo and
// redo can be watched without any real edit.
class SharedGallery final : public BaseDialog {
    /// Tells which way the history went.
    struct Step final : IUndoableAction {
        explicit Step(std::string& last) : last(last) {}
        void Undo() override { last = "Undone"; }
        void Redo() override { last = "Redone"; }

        // A reference to the dialog's own lastStep, so the dialog must outlive any undo or redo of
        // this step.
        std::string& last;
    };

public:
    void OnOpen() {
        // The numbers 10, 20 and 30 differ from the positions 0, 1 and 2, so a value printed by
        // OnFinish cannot be mistaken for a position in the list.
        finishes->Init<QuarlenDropdownOption>({{"Gloss", 10, theme::SpriteOf(Icon::FormatPaint)},
                                               {"Candy", 20, theme::SpriteOf(Icon::Brush)},
                                               {"Flake", 30, theme::SpriteOf(Icon::Flare)}});
        layers->Init({MaskCarLayerOption("Body", CarLayers::BODY), MaskCarLayerOption("Glass", CarLayers::GLASS),
                      MaskCarLayerOption("Chrome", CarLayers::CHROME)},
                     false);
        // The callback prints the id it is handed, so choosing this item should read "Preset 7",
        // the number given here.
        preset->SetData("Street preset", 7, Bind(this, [this](int id) { Report(fmt::format("Preset {}", id)); }),
                        theme::SpriteOf(Icon::Star));
        const auto history = std::make_shared<UndoRedoSystem>(20);
        // Puts one action into the history before the widget gets it, so that there is something
        // to undo from the start.
        history->PerformAction(std::make_unique<Step>(lastStep));
        // Joins the word that Step wrote last with a running count, so an undo and then a redo
        // read "Undone 1" and "Redone 2". The word is right only if the action has run before this
        // callback.
        undoRedo->Init(history, true, Bind(this, [this] { Report(fmt::format("{} {}", lastStep, ++steps)); }));
        picker->SetActiveColorpicker(true);
    }

    void Report(const std::string& what) { status->SetText(what); }
    // Only the callback changes the status. No refusal is reported, so after one the earlier text
    // stays, which is how a script tells the two apart. AskThrice follows the same pattern.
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
        // The lambda captures nothing: it calls the free function game::UI and closes the pop-up
        // by its type, so it does not depend on this dialog's state.
        CallAfter(1, [] { game::UI().Close<LoadingPopUpDialog>(); });
    }
    void Explain() { tooltip->Show("Hold the switch to lift"); }
    void ShowMore() { UI().OpenSingle<MoreControls>(); }
    void Notify() {
        using namespace kit;
        // The outline is edited after Background, as it belongs to the image that forms the note's
        // face. The group starts at alpha 0, so the note stays unseen until something raises it.
        const Element note = Row({Symbol(Icon::CheckCircle).Ink(color::success), Label("Saved to the garage")})
                                 .Gap(space::normal)
                                 .Padding(space::loose, space::normal)
                                 .Background(color::popUp, theme::radius::control)
                                 .Edit<UiImage>([](UiImage& face) { face.outline = {color::success, 2}; })
                                 .At(Anchor::Bottom, {0, space::screenEdge})
                                 .With<UiGroup>([](UiGroup& group) { group.alpha = 0; })
                                 .With<BaseScreenMessage>();
        // The note is added straight to this dialog's node and not opened through UI(), so OnOpen
        // has to be called by hand. It is attached first, since the component is taken from the
        // node that AddTo returns.
        note.AddTo(GetNode()).GetComponent<BaseScreenMessage>()->OnOpen();
    }
    void OnFinish(const IDropdownOption& option) { Report(fmt::format("Finish {}", option.value)); }
    // The flags come from the list of options and are turned into car layers before the test. The
    // loop goes over the enum, so names appear in the enum's order and not in the order they were
    // picked.
    void OnLayers(Flags flags) {
        std::string names;
        for (const CarLayers layer : EnumValues(CarLayers{}))
            if (HasFlag(MaskCarLayerOption::ToLayers(flags), layer))
                names += " " + EnumName(layer);
        // Each name brings its own leading space, so "Layers" needs none; with no names the text
        // is "Layers none".
        Report("Layers" + (names.empty() ? " none" : names));
    }
    void OnColor(Color color) { Report("Colour " + color.ToHex()); }

    Ref<UiText> status;
    Ref<QuarlenDropdown> finishes;
    Ref<QuarlenMaskList> layers;
    Ref<UniversalScrollItem> preset;
    Ref<UIRedoUndoWidget> undoRedo;
    Ref<ColorPickerWidget> picker;
    Ref<TooltipWidget> tooltip;

private:
    // Written by Step and read by the callback of the undo widget. It is empty until the first
    // action writes to it.
    std::string lastStep;
    int steps = 0;
};

} // namespace
} // namespace game

namespace game::kit {
namespace {

// Both the descendant and its component must exist, as neither is checked before use. A name
// passed here has to match the one given with Named in the same element.
template <class T>
T& Below(Component& owner, std::string_view name) {
    return *owner.GetNode().FindDescendant(name)->GetComponent<T>();
}

/// Dimmed for a while after each press.
Element Delayed(Element button, float seconds) {
    // The group is added before the button behaviour, because the lambda looks it up on the same
    // node. Turned round, the lookup would come before there is a group to find.
    return button.With<UiGroup>().With<DelayedButton>([seconds](DelayedButton& delayed) {
        delayed.canvasGroup = delayed.GetNode().GetComponent<UiGroup>();
        delayed.delayTime = seconds;
    });
}

/// All but gone for a while after each press.
Element PushDelayed(Element button, float seconds) {
    // Needs the same order as Delayed, group first, but sets the differently named fields of
    // PushDelayButton.
    return button.With<UiGroup>().With<PushDelayButton>([seconds](PushDelayButton& delayed) {
        delayed.canvasPanel = delayed.GetNode().GetComponent<UiGroup>();
        delayed.delayToPushAgain = seconds;
    });
}

// The check mark starts inactive, which matches a toggle that is off. The toggle finds it by the
// name "Check", so the two strings must change together.
Element Favourite() {
    Element row =
        Row({Symbol(Icon::Favorite).Accent(), Label("Favourite").Grow(), Symbol(Icon::Check).Named("Check").Inactive()})
            .Padding(space::loose, 0);
    return Clickable(row.Named("Favourite").Height(size::control)).With<QuarlenToggle>([](QuarlenToggle& toggle) {
        toggle.toggleCheckImage = toggle.GetNode().FindDescendant("Check");
    });
}

/// Shows a marker beside it while it is selected.
Element Marked(Element button) {
    // The marker is added to the button before the behaviour that looks for it by name.
    button.Add(Symbol(Icon::ChevronRight).Named("Marker").Accent().At(Anchor::Right, {space::tight, 0}));
    return button.With<OnButtonSelectedSpriteActivator>([](OnButtonSelectedSpriteActivator& marker) {
        marker.img = Below<UiImage>(marker, "Marker");
        // Starts out of sight, so that it shows only after the behaviour has turned it on. The
        // image is switched off and not the node.
        marker.img->SetEnabled(false);
    });
}

// Builds one choice per value and then pairs them again by position: the child at index 1 of
// "Counts" gets the value 2 and the name "2". Adding anything else to that row would shift the
// pairs. The values are copied into the lambda, so it does not lean on this function's locals.
Element Pumps() {
    constexpr std::array values{1, 2, 4, 8};
    const Elements choices = Each(values, [](int pumps) { return Choice(std::to_string(pumps)); });
    return Column({Label().Named("Title"), Actions(choices).Named("Counts").Exclusive()})
        .With<TogglePanel>([values](TogglePanel& panel) {
            panel.settingName = "Pumps at each corner";
            panel.settingNameText = Below<UiText>(panel, "Title");
            for (size_t index = 0; index < values.size(); ++index) {
                Node& choice = panel.GetNode().FindDescendant("Counts")->Child(index);
                panel.toggles.push_back({.toggleParamName = std::to_string(values[index]),
                                         .value = values[index],
                                         .toggle = choice.GetComponent<engine::Toggle>(),
                                         .toggleParamNameText = choice.GetComponentInChildren<UiText>(),
                                         .isEnabled = values[index] != 8}); // show cars have no more than four
            }
        });
}

// The row for the buttons starts empty and is handed to the widget as its container, along with a
// title and a page for each tab. Row and pages are looked up by name, so a renamed page must be
// renamed in both places.
Element TabbedNotes() {
    return Column({Row().Named("Tab buttons").Gap(space::tight), Caption("They lift the nose.").Named("Front page"),
                   Caption("They sit the tail down.").Named("Rear page")})
        .With<TabsWidget>([](TabsWidget& tabs) {
            tabs.buttonContainer = tabs.GetNode().Find("Tab buttons");
            tabs.tabs = {{"Front", tabs.GetNode().Find("Front page")}, {"Rear", tabs.GetNode().Find("Rear page")}};
        });
}

// The card is its own panelTransform, so it moves as a whole. Where it opens and closes is left to
// MoreControls::Start, which can measure it once it is laid out.
Element Drawer(std::string text, int id) {
    return Card({Row({Symbol(Icon::Height).Accent(), Label(std::move(text))}).Gap(space::tight)})
        .Justify(Align::Center)
        .Fill()
        .Background(color::popUp)
        .With<PanelControl>([id](PanelControl& drawer) {
            drawer.id = id;
            drawer.panelTransform = drawer.GetNode();
        });
}

// Both drawers fill the same frame, one over the other. Clipping is what hides them when they are
// lowered: without it, a closed drawer would be seen below the frame.
Element Drawers() {
    return Stack({Drawer("Front pumps up", 0), Drawer("Rear pumps up", 1)})
        .Named("Drawers")
        .Height(size::avatar)
        .Clipped()
        .With<UIPanelsSelector>([](UIPanelsSelector& selector) {
            // Panels are gathered in the order of the tree, which puts the front drawer at index 0
            // and the rear one at index 1.
            for (const Ref<PanelControl>& drawer : selector.GetNode().GetComponentsInChildren<PanelControl>())
                selector.panels.push_back(drawer);
        });
}

Element ZoomableMap() {
    Element map = Picture(Sprite::Load("City/Map")).Named("Map").Size(size::card);
    return Element("Map frame", {map.At(Anchor::Center)})
        .Height(size::tile)
        .Background(color::well)
        .Clipped()
        .With<ZoomImage>([](ZoomImage& zoom) {
            // The frame takes the pointer, while the picture inside it is what gets zoomed. This
            // needs an image on the frame itself, so the Background call above has to stay.
            zoom.GetNode().GetComponent<UiImage>()->catchesPointer = true;
            zoom.image = UiRect::Of(*zoom.GetNode().FindDescendant("Map"));
        });
}

Element Decorations() {
    const Element wheel =
        Symbol(Icon::Album, size::largeIcon).Accent().With<TweenAnimationRotation>([](TweenAnimationRotation& turn) {
            // A full turn ends at the angle where it began, and with linear easing the pace does
            // not change there, so the loop has no visible seam.
            turn.angles = {0, 0, -360};
            turn.speed = 2;
            turn.easyType = Ease::Linear;
        });
    const Element road = Element("Road",
                                 {
                                     Element("Finish").Size(size::icon).At(Anchor::Right),
                                     Symbol(Icon::DirectionsCar)
                                         .Named("Cruiser")
                                         .At(Anchor::Left)
                                         .With<TweenAnimationStartEnd>([](TweenAnimationStartEnd& drive) {
                                             // The target is a sibling, reached through the
                                             // parent, so the car must already hang under "Road"
                                             // next to "Finish" when this runs.
                                             drive.target = drive.GetNode().Parent()->Find("Finish");
                                             drive.duration = 3;
                                         }),
                                 })
                             .Height(size::icon)
                             .Grow();
    // The frame is clipped and its height is fixed, while the column within hangs from the top
    // edge and is moved by the scroller. Lines outside the frame are therefore cut off.
    const Element credits = Element("Credits",
                                    {
                                        Column(Each(std::array{"Hydraulics by the garage", "Paint by the corner shop",
                                                               "Music by the radio", "Palms by the coast"},
                                                    [](const char* line) { return Caption(line).Centered(); }))
                                            .At(Anchor::TopEdge)
                                            .With<UICreditsScroller>(),
                                    })
                                .Height(size::thumbnail)
                                .Clipped();
    return Column({Row({wheel, road}).Gap(space::loose), credits}).Gap(space::normal);
}

// clang-format off
void Layout(MoreControls& dialog) {
    using Self = MoreControls;
    // Handlers are given as pointers to members of the dialog, so their parameters have to fit the
    // event: a bool for the toggles, an int for the pumps, a float for the slider. The tools row
    // stands after the three panels and starts hidden, for OnTools to show.
    Page(dialog, "More controls", {Row({
        Panel({Section("Buttons", {
            Favourite().On(&QuarlenToggle::onClick, &Self::OnFavourite).Focused(),
            Delayed(Button("Hop", Icon::Height), 2).OnClick(&Self::Hop),
            PushDelayed(Button("Boost", Icon::Bolt), 3).OnClick(&Self::Boost),
            Marked(Button("Tools", Icon::Build)).With<GetBottomButton>().On(&GetBottomButton::onShowBottom, &Self::OnTools),
        }), Section("Panels", {
            TabbedNotes(),
            Actions({Button("Lift front").OnClick(&Self::ToggleFront), Button("Lift rear").OnClick(&Self::ToggleRear)}),
            Drawers().Into(dialog.drawers),
        })}).Width(size::sidebar),
        Panel({Section("Choices", {
            Pumps().On(&TogglePanel::onValueChanged, &Self::OnPumps),
            Widget(+[](ToggleWithTextAndIcon& tilt) {
                // One Toggle element fills both the toggle and the label field. The plus before
                // the lambda makes it a plain function pointer, the same kind of argument as the
                // Layout functions passed to Widget elsewhere.
                Build(tilt, Row({Symbol(Icon::None).Into(tilt.iconImage),
                                 Toggle("Tilt").Grow().Into(tilt.toggle).Into(tilt.label)}).Gap(space::tight));
            }).Into(dialog.tilt),
            Slider("Ride height", 0, 1, 0.5f).Edit<engine::Slider>([](engine::Slider& slider) {
                // Adds the smoothing to the node that holds the slider. Unqualified, Slider is the
                // kit's builder; engine::Slider is the component it makes.
                slider.GetNode().AddComponent<SliderSmooth>();
            }).OnChange(&Self::OnHeight),
            Row({Toggle("Working").Grow().OnChange(&Self::ToggleBusy),
                 Widget(&LoadingAnimationWidget::Layout).Size(size::control).Into(dialog.working)}),
        })}).Width(size::panel),
        Panel({Section("Pictures", {ZoomableMap(), Decorations()})}).Grow(),
    }).Gap(space::loose).AlignItems(Align::Stretch).Grow(),
    Row({IconButton(Icon::Handyman, "Spanner"), IconButton(Icon::TireRepair, "Jack")}).Hidden().Into(dialog.tools),
    }, {Caption("Ready").Into(dialog.status), Button("Leave", Icon::Logout).Small().With<UIBackButton>()});
}

void Layout(SharedGallery& gallery) {
    using Self = SharedGallery;
    // The fields filled here are the ones OnOpen sets up: finishes, layers, preset, undoRedo and
    // picker. The time scaler is neither stored nor tied to a handler, so it works on its own.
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
            Button("More controls", Icon::Widgets).OnClick(&Self::ShowMore),
            Button("Notice", Icon::Notifications).OnClick(&Self::Notify),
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
// Layout is overloaded, and the dialog type in the template's argument picks the right one. As
// globals, these register themselves before main runs, with no call from elsewhere.
const DialogTemplate<MoreControls> more(&Layout);
const driver::Command command("gallery", [](driver::Driver& driver, const driver::Line&) {
    // Clears the screen first, so that no earlier dialog lies over the gallery or takes its
    // presses. The half second afterwards gives it time to open before the next line of the
    // script.
    UI().CloseAllDialogs();
    UI().Open<SharedGallery>();
    driver.RunSeconds(0.5);
});

} // namespace
} // namespace game::kit
