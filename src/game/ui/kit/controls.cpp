/*
 * Builds the controls that take input, from rows, texts and icons of the kit. The usual path is to
 * lay out the content, add the engine's control to it and pass it to `Dress`, which gives it a
 * face and calls `Style` to attach the preset for its kind. Controls with a value subscribe to
 * `onShowValue` and redraw their marks from there. Many parts are found again by node name, so
 * names such as "Handle", "Track" and "Content" must agree between the builders and the lookups.
 */
#include "game/ui/kit/controls.h"

#include "engine/ui/controls/box_slider.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/kit/containers.h"
#include "game/ui/kit/content.h"
#include "game/ui/kit/keyboard.h"
#include "game/ui/kit/styled_controls.h"

namespace game::kit {
namespace {

constexpr float disabledAlpha = 0.38f;
constexpr float textInset = 22; // from the edge of a control to what is written on it
constexpr float trackWidth = 10;
constexpr float knobSize = 32;
constexpr Vec2 switchSize{76, 42};
constexpr float checkboxSize = 40;
constexpr float valueWidth = 110;
constexpr float tallestList = 400;
constexpr float labelShare = 0.7f; // of a form line's control

// The part must exist and have the component, as the result is dereferenced unchecked. Whoever
// renames a part must also change the lookups that use its name.
template <class T>
T& Named(const Component& root, std::string_view name) {
    return *root.GetNode().FindDescendant(name)->GetComponent<T>();
}

Element Dot(std::string name, Color shown) {
    return Element(std::move(name)).Background(shown, infinity);
}

// Sliders and switches look this up as "Handle". It is anchored in the middle, which the switch
// relies on when it shifts it sideways.
Element Knob() {
    return Dot("Handle", color::text).Size(knobSize).At(Anchor::Center);
}

/// An icon, if there is one, and a text.
Element Lettering(std::string text, Icon icon) {
    Elements parts{Label(text)};
    // Without an icon no element is added, so that no gap is left before the text.
    if (icon != Icon::None)
        parts.insert(parts.begin(), Symbol(icon));
    // These are starting values: `Button` sets another padding afterwards, and `Choice` another
    // height.
    return Row(parts).Named(text).Gap(12).Padding(textInset, 0).Justify(Align::Center).Height(size::control);
}

/// Heard by the sounds of its preset as it is pressed.
template <class Control>
Element Pressable(Element content, Emphasis emphasis, std::string presset, float radius = theme::radius::control) {
    // The control has to be added before `Dress`, which edits the `Selectable` that it finds on
    // the element.
    content.With<Control>([presset](Control& control) {
        control.onClick.SubscribePermanently([presset] {
            // The presets are looked up at each press, not when the control is built.
            const auto& pressets = UIPresets::Get();
            // Decided by type at compile time. A dropdown is no toggle, so its preset name is
            // looked up among the buttons.
            const std::string& sounds = std::is_base_of_v<engine::Toggle, Control> ? pressets.Toggle(presset).sounds
                                                                                   : pressets.Button(presset).sounds;
            pressets.Sound(sounds).PlaySubmitSound();
        });
    });
    return Dress(content, emphasis, radius, presset);
}

/// A toggle of a text and a mark, which `show` redraws whenever the value changes.
Element MarkedToggle(std::string text, Elements parts, std::string presset, void (*show)(engine::Toggle&, bool)) {
    Element row = Row(std::move(parts)).Named(text).Padding(space::normal, 0).Height(size::control - space::tight);
    return Pressable<engine::Toggle>(row, Emphasis::Quiet, presset)
        .Edit<engine::Toggle>([show](engine::Toggle& toggle) {
            // The event belongs to the toggle itself, so the captured reference lives as long as
            // the subscription. `show` is a plain function without captures and finds its marks by
            // name on each call.
            toggle.onShowValue.SubscribePermanently(Bind(&toggle, [&toggle, show](bool on) { show(toggle, on); }));
        });
}

Element SliderAlong(SliderDirection direction, float min, float max, float value) {
    const bool upright = direction == SliderDirection::BottomToTop;
    Element track = Element("Track", {Dot("Fill", color::accent), Knob()}).Background(color::track, infinity);
    track.Edit<UiRect>([upright](UiRect& rect) {
        // A unit vector along the track: (1, 0) when level, (0, 1) when upright. It lets the lines
        // below serve both directions.
        const Vec2 along(!upright, upright);
        // Level, this gives the anchors (0, 0.5) and (1, 0.5): the full length, on the middle
        // line.
        rect.SetAnchors(0.5f - along / 2.0f, 0.5f + along / 2.0f);
        // Across, the track is 10 thick. Along, it is shorter than the slider by the knob's 32 and
        // a normal space, so half a knob fits beyond either end.
        rect.SetSizeDelta(glm::mix(Vec2(trackWidth), Vec2(-knobSize - space::normal), along));
    });

    Element slider = Element("Slider", {track}).With<engine::Slider>([=](engine::Slider& control) {
        // The track's own shape and tints come from the slider's preset.
        control.fill = Named<UiRect>(control, "Fill");
        control.handle = Named<UiRect>(control, "Handle");
        control.SetDirection(direction);
        // The range comes before the value, which is to be placed within it.
        control.SetRange(min, max);
        control.SetValueSilently(value);
    });
    return Dress(slider, Emphasis::Quiet, theme::radius::control, "Slider");
}

// A styled control of the control's kind, on the control's own node.
void Style(Selectable& selectable, Emphasis emphasis, float cornerRadius, const std::string& presset) {
    Node& node = selectable.GetNode();
    // The kinds are tried in turn, and whatever is neither slider nor toggle ends in the last
    // branch: buttons, but also dropdowns, text fields and box sliders.
    if (auto* slider = dynamic_cast<engine::Slider*>(&selectable)) {
        // Taking an existing component first means that dressing a control again changes its style
        // and does not add a second one.
        SliderCustom& styled = node.GetOrAddComponent<SliderCustom>();
        styled.presset = SliderPresetFor(presset);
        if (const Ref<Node> track = node.FindDescendant("Track"))
            styled.backgroundFillImage = track->GetComponent<UiImage>();
        // The panel is the face that `Dress` put on the slider's own node; the image above is the
        // track inside it.
        styled.sliderPanelImage = node.GetComponent<UiImage>();
        slider->colors = styled.presset->animateColors;
    } else if (dynamic_cast<engine::Toggle*>(&selectable)) {
        ToggleCustom& styled = node.GetOrAddComponent<ToggleCustom>();
        styled.presset = TogglePresetFor(presset, emphasis, cornerRadius);
        // A switch consists of "Switch" and "Handle", a checkbox of "Background" and "Checkmark".
        // The toggle of a plain `Choice` has neither pair, so its two images stay unset.
        for (const char* mark : {"Switch", "Background"})
            if (const Ref<Node> found = node.FindDescendant(mark))
                styled.backgroundImage = found->GetComponent<UiImage>();
        for (const char* mark : {"Handle", "Checkmark"})
            if (const Ref<Node> found = node.FindDescendant(mark))
                styled.checkmarkImage = found->GetComponent<UiImage>();
        selectable.colors = styled.presset->colors;
    } else {
        ButtonCustom& styled = node.GetOrAddComponent<ButtonCustom>();
        styled.buttonPresset = ButtonPresetFor(presset, emphasis, cornerRadius);
        selectable.colors = styled.buttonPresset->colors;
    }
}

Element Sunken(Element control) {
    // The outline goes on the image that `Dress` has just provided, so this order matters.
    return Dress(control, Emphasis::Field).Edit<UiImage>([](UiImage& face) { face.outline = {color::track, 1.5f}; });
}

engine::Button& BuildOption(Node& parent, const std::string& option, bool chosen) {
    // An option that is not chosen still gets a symbol, without an icon, which holds the place of
    // the tick and keeps the texts equally wide.
    Element row = Row({Text(option).OneLine().Grow(), Symbol(chosen ? Icon::Check : Icon::None)});
    row.Named(option).Padding(space::normal, 0).Height(size::smallControl);
    Element item = Pressable<engine::Button>(row, Emphasis::Quiet, "Button");
    // `Styled` replaces the quiet look from the line above for the chosen option. The dropdown
    // gets the button of the node just added.
    return PartOf<engine::Button>(item.Styled(chosen ? Emphasis::Chosen : Emphasis::Quiet).AddTo(parent));
}

} // namespace

// Needs a control that already has its `Selectable`. Changes the given element and returns that
// same element, so calls can be chained on it.
Element& Dress(Element& control, Emphasis emphasis, float cornerRadius, std::string presset) {
    // The face is white so that the tints of the control's states show in their own colours.
    return control.Background(colors::white, cornerRadius).Edit<Selectable>([=](Selectable& selectable) {
        selectable.targetGraphic = selectable.GetNode().GetComponent<UiImage>();
        selectable.disabledAlpha = disabledAlpha;
        Style(selectable, emphasis, cornerRadius, presset);
    });
}

Element Button(std::string text, Icon icon) {
    return Pressable<engine::Button>(Lettering(std::move(text), icon).Padding(space::loose, 0), Emphasis::Ordinary,
                                     "Button");
}

Element IconButton(Icon icon, std::string name) {
    const Element face = Row({Symbol(icon)}).Named(std::move(name)).Justify(Align::Center).Size(size::control);
    // Arrows back and crosses take the "Back" preset, so they can sound and look different from
    // other icon buttons.
    const bool leadsBack = icon == Icon::ArrowBack || icon == Icon::Close;
    return Pressable<engine::Button>(face, Emphasis::Ordinary, leadsBack ? "Back" : "Button", infinity);
}

Element MenuButton(std::string text, Icon icon) {
    const Element label =
        Label(text).Grow().With<TextCustom>([](TextCustom& custom) { custom.presset = AccentTextPreset(); });
    Element row = Row({Symbol(icon).Accent(), label, Symbol(Icon::ChevronRight).Ink(color::faint)});
    Element entry = row.Named(text).Padding(textInset, 0).Height(size::control + space::tight);
    // The `ButtonCustom` edited here is the one that `Style` adds, so the edit has to follow
    // `Pressable`.
    return Pressable<engine::Button>(entry, Emphasis::Card, "Menu", theme::radius::card)
        .Edit<ButtonCustom>(&ButtonCustom::GetCustomText);
}

Element Tile(std::string text, Icon icon) {
    Element column = Column({Symbol(icon, size::largeIcon).Accent(), Label(text).Centered()});
    return Clickable(
        column.Named(text).Padding(space::normal, space::loose).Justify(Align::Center).MinWidth(size::thumbnail));
}

Element Clickable(Element content) {
    // The content becomes the button itself, with no wrapper around it: control, face and preset
    // all go on its own node.
    return Pressable<engine::Button>(content, Emphasis::Card, "Card", theme::radius::card);
}

Element Toggle(std::string text) {
    const Element mark =
        Element("Switch", {Knob()}).Background(color::track, infinity).Size(switchSize.x, switchSize.y);
    return MarkedToggle(text, {Text(text).Grow(), mark}, "Switch", [](engine::Toggle& toggle, bool on) {
        Named<UiImage>(toggle, "Switch").color = on ? color::accent : color::track;
        Named<UiImage>(toggle, "Handle").color = on ? color::onAccent : color::text;
        // The handle moves by (76 - 42) / 2 = 17 to either side of the middle. With a knob of 32
        // this leaves a gap of 5 at the end, the same as above and below it.
        Named<UiRect>(toggle, "Handle").SetAnchoredPosition({(on ? 1 : -1) * (switchSize.x - switchSize.y) / 2, 0});
    });
}

Element Checkbox(std::string text) {
    const Element tick = Symbol(Icon::Check).Named("Checkmark").Ink(color::onAccent).At(Anchor::Center);
    const Element box = Element("Background", {tick}).Background(color::track, space::tight).Size(checkboxSize);
    return MarkedToggle(text, {box, Text(text).Grow()}, "Checkbox", [](engine::Toggle& toggle, bool on) {
        Named<UiImage>(toggle, "Background").color = on ? color::accent : color::track;
        // The tick is switched off rather than recoloured, so that an empty box shows no trace of
        // it.
        Named<UiImage>(toggle, "Checkmark").SetEnabled(on);
    });
}

Element Choice(std::string text, Icon icon) {
    const Element face = Lettering(std::move(text), icon).Height(size::smallControl + space::tight);
    return Pressable<engine::Toggle>(face, Emphasis::Quiet, "Choice").Edit<engine::Toggle>([](engine::Toggle& toggle) {
        // Read once as the control is built and then captured by value, so later changes of value
        // use the same look.
        const theme::Look chosen = theme::LookOf(Emphasis::Chosen);
        toggle.onColors = chosen.face;
        // The ink is set from the toggle's node, so the icon and the text change together.
        toggle.onShowValue.SubscribePermanently(
            Bind(&toggle, [&toggle, chosen](bool on) { SetInk(toggle.GetNode(), on ? chosen.ink : color::muted); }));
    });
}

Element Choosable(Element content) {
    return Pressable<engine::Toggle>(content, Emphasis::Card, "Choice", theme::radius::card)
        .Edit<engine::Toggle>([](engine::Toggle& toggle) {
            toggle.onColors = theme::LookOf(Emphasis::Chosen).face;
            // Unlike `Choice`, this leaves the ink of the content alone, as that may be anything,
            // and marks the chosen one by its outline. When off, the outline is clear but keeps
            // its width.
            toggle.onShowValue.SubscribePermanently(Bind(&toggle, [&toggle](bool on) {
                PartOf<UiImage>(toggle.GetNode()).outline = {on ? color::accent : colors::clear, 2};
            }));
        });
}

Element TabBar(Elements choices) {
    // The choices are inset by a tight space, so the bar's corner radius is larger by just that
    // much, which keeps the inner and outer curves parallel.
    return Actions(std::move(choices))
        .Named("Tabs")
        .Gap(space::tight)
        .Padding(space::tight)
        .Background(color::well, theme::radius::control + space::tight)
        .Exclusive();
}

Element Tabs(std::vector<Tab> tabs) {
    // The pages start inactive; the edit below then shows the one whose toggle is on.
    Elements parts = Each(tabs, [](const Tab& tab) { return Element(tab.page).Grow().Inactive(); });
    // The bar goes in front of the pages, which makes it child 0 of the column.
    parts.insert(parts.begin(), TabBar(Each(tabs, [](const Tab& tab) { return Choice(tab.text, tab.icon); })));
    return Column(parts).Gap(space::loose).Grow().AlignSelf(Align::Stretch).Edit<ToggleGroup>([](ToggleGroup& group) {
        // The group sits on the bar, so its parent is the column that also holds the pages.
        Node& column = *group.GetNode().Parent();
        // Counts from 1 to skip the bar. With three tabs, the first toggle belongs to child 1 and
        // the last to child 3, so pages and toggles must stay in the same order.
        for (int index = 1; const Ref<engine::Toggle>& toggle : group.Toggles()) {
            Node& page = column.Child(index++);
            // Sets the page to the toggle's present state at once; the subscription below follows
            // the changes.
            page.SetActive(toggle->IsOn());
            toggle->onShowValue.SubscribePermanently(Bind(&page, &Node::SetActive));
        }
    });
}

Element Slider(float min, float max, float value) {
    return SliderAlong(SliderDirection::LeftToRight, min, max, value)
        .Height(size::smallControl)
        .MinWidth(size::thumbnail);
}

Element Slider(std::string text, float min, float max, float value, std::string format) {
    // The fixed width keeps the slider from changing its length as the figure goes from 5% to
    // 100%.
    const Element figure = Label().Named("Value").Muted().TextAlign(Align::End).Width(valueWidth);
    return Field(text, Row({Slider(min, max, value).Grow(), figure}).Gap(space::none))
        .Edit<engine::Slider>([text, format](engine::Slider& slider) {
            // The line already bears the plain text as its name, so the slider gets one that can
            // be told apart.
            slider.GetNode().name = text + " slider";
            // The slider's parent is the inner row, whose one text is the figure. The label lies
            // outside it, in the row made by `Field`.
            UiText& shown = PartOf<UiText>(*slider.GetNode().Parent());
            slider.onShowValue.SubscribePermanently(Bind(&shown, [&shown, &slider, format](float now) {
                // Without a format the figure is the share of the range: 50 between 0 and 200
                // reads "25%". With "{:.1f}" the value itself is shown, 2.34 as "2.3". The format
                // is checked only when used, and a malformed one throws.
                shown.SetText(format.empty() ? fmt::format("{:.0f}%", 100 * slider.NormalizedValue())
                                             : fmt::format(fmt::runtime(format), now));
            }));
        });
}

Element VerticalSlider(float min, float max, float value) {
    return SliderAlong(SliderDirection::BottomToTop, min, max, value).Size(size::smallControl, size::tile);
}

Element BoxSlider(Elements backdrop) {
    // The knob goes in last, so it is drawn over the backdrop. It is a ring, so that the spot it
    // marks shows through.
    backdrop.push_back(Knob().Edit<UiImage>([](UiImage& ring) { ring.sprite = Sprite::Outline(infinity, 5); }));
    return Sunken(Element("Box slider", std::move(backdrop)).With<engine::BoxSlider>([](engine::BoxSlider& box) {
        // Taken by position and not by name, so the backdrop may hold nodes of any name.
        box.handle = UiRect::Of(box.GetNode().Child(box.GetNode().ChildCount() - 1));
    }));
}

Element TextField(std::string placeholder, Icon icon) {
    // Both texts lie in a stack, so the placeholder stands where the input will appear.
    Element view = Stack({Text(placeholder).Named("Placeholder").OneLine().Ink(color::faint), Text().Named("Input")});
    Elements parts{view.Grow().Edit<UiRect>([](UiRect& rect) { rect.clipMargin = 4; })};
    if (icon != Icon::None)
        parts.insert(parts.begin(), Symbol(icon).Muted());

    Element row = Row(parts).Named(placeholder).Padding(textInset, space::normal).Height(size::control);
    // The field is added before `Sunken` is applied, since dressing needs the control to be there.
    return Sunken(row.MinWidth(size::thumbnail).With<engine::TextField>([](engine::TextField& field) {
        field.display = Named<UiText>(field, "Input");
        field.placeholder = Named<UiText>(field, "Placeholder");
        field.caretColor = color::accent;
        field.buildKeyboard = &BuildKeyboard;
    }));
}

Element TextArea(std::string placeholder) {
    return TextField(std::move(placeholder))
        .Height(size::thumbnail)
        .Edit<engine::TextField>([](engine::TextField& field) {
            field.multiline = true;
            // Covers the placeholder and the input alike, so that both begin at the top and typing
            // starts where the hint stood.
            for (const Ref<UiText>& text : field.GetNode().GetComponentsInChildren<UiText>())
                text->EditStyle().vertical = Align::Start;
        });
}

Element Dropdown(std::vector<std::string> options) {
    // `List` scrolls, so options beyond the greatest height can still be reached.
    Element list = Panel({List().Gap(space::tight)}).Named("List").Padding(space::normal).MaxHeight(tallestList);
    list.Background(color::popUp).Inactive();
    Element row = Row({Text().OneLine().Grow(), Symbol(Icon::ExpandMore).Accent(), list});
    row.Named("Dropdown").Padding(textInset, 0).Height(size::control).MinWidth(size::tile);

    return Pressable<engine::Dropdown>(row, Emphasis::Ordinary, "Button")
        .Edit<engine::Dropdown>([options](engine::Dropdown& dropdown) {
            // The first text in the row is the caption. The list must therefore stay behind it
            // among the children.
            dropdown.caption = PartOf<UiText>(dropdown.GetNode());
            dropdown.list = Named<UiRect>(dropdown, "List");
            // This is the column inside the scroll view of the list, under the name that `Scroll`
            // gives it.
            dropdown.items = dropdown.GetNode().FindDescendant("Content");
            dropdown.buildItem = &BuildOption;
            // Comes last, when the caption, the list and the function that builds an item are all
            // in place.
            dropdown.SetOptions(options);
        });
}

Element Field(std::string text, Element control) {
    // A field's keyboard is titled as the line is, which says more than a placeholder such as "None".
    control.Do([text](Node& node) {
        // Inactive nodes are searched too, so a field that starts hidden gets its title as well. A
        // control without a text field is left as it is.
        if (const Ref<engine::TextField> field = node.GetComponentInChildren<engine::TextField>(Inactive::Include))
            field->purpose = text;
    });
    // The shares are 0.7 to 1: of 340 to hand out, the label gets 140 and the control 200.
    return Row({Text(text).Grow(labelShare), control.Grow()}).Named(text).Padding(space::normal, 0);
}

} // namespace game::kit
