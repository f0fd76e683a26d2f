/*
 * Turns a recipe into a tree of nodes. Modifiers mostly just record closures, and no node is
 * touched until `AddTo` or `BuildOn` runs the preparations, builds the children and then runs the
 * steps in the order they were added. A step can therefore look up parts inside finished children,
 * and a parent's step has the last word over its child's. Many steps find their part through
 * `PartOf`, which throws, so a modifier on the wrong kind of element fails when it is built.
 * `SetEmphasis`, `SetFace` and `SetInk` work directly on built nodes.
 */
#include "game/ui/kit/element.h"

#include "engine/ui/controls/box_slider.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/ui_group.h"
#include "game/ui/kit/styled_controls.h"

namespace game::kit {
namespace {

// Relies on the order of `Anchor`: nine points row by row from the top left, then the top, bottom,
// left and right edges. Reordering the enum breaks both the table and the arithmetic.
Rect AnchorsOf(Anchor anchor) {
    constexpr Rect edges[] = {{{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    const int index = static_cast<int>(anchor);
    if (anchor >= Anchor::TopEdge)
        return edges[index - static_cast<int>(Anchor::TopEdge)];
    // The column gives x and the row gives y, with y = 1 at the top. `Right` is 5: 5 % 3 / 2.0 = 1
    // and 1 - 5 / 3 / 2.0 = 0.5, the middle of the right side. The divisions by 3 are whole-number
    // ones.
    const Vec2 point(index % 3 / 2.0f, 1 - index / 3 / 2.0f);
    return {point, point};
}

/// The node whose layout holds the children: its own, or a scroll view's content.
Node& ContentOf(Node& node) {
    // Looks for the view on the node itself only, so a scroll view further down does not divert
    // what is meant for this node.
    const Ref<ScrollView> view = node.GetComponent<ScrollView>();
    return view ? view->content->GetNode() : node;
}

// Returns false without subscribing when there is no such control, which lets `SubscribeToChange`
// try one kind after another.
template <class Control>
bool TrySubscribe(Node& node, const Action& action) {
    const Ref<Control> control = node.GetComponentInChildren<Control>(Inactive::Include);
    // The lambda takes no parameter and drops the event's value, so one plain action serves
    // controls with different value types.
    if (control)
        control->onValueChanged.SubscribePermanently([weak = action.Weak()] { weak(); });
    return static_cast<bool>(control);
}

} // namespace

Element::Element(std::string name, Elements children) : name(std::move(name)), children(std::move(children)) {}

// Declaring the copy operations and the destructor leaves the class without an implicit move, so
// even `std::move` of an element copies its children and steps.
Element::Element(const Element& other) = default;
Element& Element::operator=(const Element& other) = default;
Element::~Element() = default;

Node& Element::AddTo(Node& parent) const {
    return Node::Create(name, parent, [&](Node& node) { BuildOn(node); });
}

void Element::BuildOn(Node& node) const {
    node.SetLayer(Layer::UI);
    // A rect that is already there keeps its placement; only a new one is stretched.
    if (!node.GetComponent<UiRect>())
        UiRect::Of(node).Stretch();
    // Components from `With` must exist before the children are built, since children may look
    // upwards for them.
    for (const Step& step : preparations)
        step(node);
    for (const Element& child : children)
        child.AddTo(node);
    for (const Step& step : steps)
        step(node);
}

// The field is captured by reference, so it must still exist when the element is built. Building
// the recipe again overwrites it.
Element& Element::ContentInto(Ref<Node>& field) {
    return Do([&field](Node& node) { field = ContentOf(node); });
}

Element& Element::OnClick(Action action) {
    return Do([action](Node& node) { ClickEvent(node).SubscribePermanently(action); });
}

Element& Element::Do(Step step) {
    steps.push_back(std::move(step));
    return *this;
}

// The child is built as a step, after the constructor's children. Steps added later, such as `Ink`
// or `OneLine`, reach it; those added earlier have already run. It goes into a scroll view's
// content, where the constructor's children go directly under the node.
Element& Element::Add(Element child) {
    return Do([child](Node& node) { child.AddTo(ContentOf(node)); });
}

Element& Element::Named(std::string newName) {
    name = std::move(newName);
    return *this;
}

// Later steps that use `PartOf` still find their parts, because it searches inactive nodes too.
Element& Element::Inactive() {
    return Do([](Node& node) { node.SetActive(false); });
}

Element& Element::Hidden() {
    return With<UiGroup>([](UiGroup& group) {
        group.alpha = 0;
        group.interactable = false;
        group.blocksPointer = false;
    });
}

// Reaches only the first control in the element, whereas `Unfocusable` goes through them all.
Element& Element::Disabled() {
    return Edit<Selectable>([](Selectable& control) { control.interactable = false; });
}

Element& Element::Focused() {
    return Edit<Selectable>([](Selectable& control) { control.rank = FocusRank::First; });
}

Element& Element::Unfocusable() {
    return Do([](Node& node) {
        for (const Ref<Selectable>& control : node.GetComponentsInChildren<Selectable>(Inactive::Include))
            control->navigation.mode = Navigation::Mode::None;
    });
}

Element& Element::Checked(bool on) {
    return Edit<Toggle>([on](Toggle& toggle) { toggle.SetOnSilently(on); });
}

// Children are built first, so a choice marked `Checked` is already on when it joins, and the
// first toggle is switched on only if the group has none active. An element without toggles is
// left as it is. Toggles from a later `Add` do not join.
Element& Element::Exclusive() {
    return With<ToggleGroup>([](ToggleGroup& group) {
        const auto toggles = group.GetNode().GetComponentsInChildren<Toggle>(Inactive::Include);
        for (const Ref<Toggle>& toggle : toggles)
            toggle->JoinGroup(group);
        if (!toggles.empty() && !group.ActiveIndex())
            toggles.front()->SetOnSilently(true);
    });
}

Element& Element::WholeNumbers() {
    return Edit<Slider>([](Slider& slider) { slider.SetWholeNumbers(true); });
}

// Shares one setting with `Digits`, so the later of the two wins.
Element& Element::Password() {
    return Edit<TextField>([](TextField& field) { field.content = TextField::Content::Password; });
}

Element& Element::Digits() {
    return Edit<TextField>([](TextField& field) { field.content = TextField::Content::Integer; });
}

Element& Element::Limit(int characters) {
    return Edit<TextField>([characters](TextField& field) { field.characterLimit = characters; });
}

Element& Element::Width(float width) {
    return Hint([width](LayoutHints& hints) { hints.width = width; });
}

Element& Element::Height(float height) {
    return Hint([height](LayoutHints& hints) { hints.height = height; });
}

Element& Element::MinWidth(float width) {
    return Hint([width](LayoutHints& hints) { hints.minSize.x = width; });
}

Element& Element::MaxHeight(float height) {
    return Hint([height](LayoutHints& hints) { hints.maxSize.y = height; });
}

Element& Element::Grow(float share) {
    return Hint([share](LayoutHints& hints) { hints.grow = share; });
}

Element& Element::AlignSelf(Align align) {
    return Hint([align](LayoutHints& hints) { hints.align = align; });
}

// With an inset of (10, 20), `TopRight` has anchors of no size and lands at (-10, -20) from the
// corner. `TopEdge` has anchors of size (1, 0): its width shrinks by 20, 10 at each end, and it
// moves down 20.
Element& Element::At(Anchor anchor, Vec2 inset) {
    return Edit<UiRect>([=](UiRect& rect) {
        const Rect anchors = AnchorsOf(anchor);
        const Vec2 pivot = anchors.Center();
        // Only a pivot at 1 flips the sign, so from `Center` a positive inset leads right and up.
        const Vec2 inwards(pivot.x == 1 ? -1 : 1, pivot.y == 1 ? -1 : 1);
        rect.SetAnchors(anchors.min, anchors.max);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(-2.0f * inset * anchors.Size());
        rect.SetAnchoredPosition(inset * inwards * (1.0f - anchors.Size()));
        LayoutHints& hints = rect.EditHints();
        hints.ignoreLayout = hints.fitWidth = hints.fitHeight = true;
    });
}

Element& Element::Fill(float margin) {
    return Edit<UiRect>([margin](UiRect& rect) {
        rect.Stretch(Insets::All(margin));
        rect.EditHints().ignoreLayout = true;
    });
}

Element& Element::Clipped() {
    return Edit<UiRect>([](UiRect& rect) { rect.clipMargin = 0; });
}

Element& Element::Gap(float gap) {
    return Do([gap](Node& node) {
        // The grid is tried first because `PartOf` would throw on a grid with no linear layout, or
        // pick one from a child. A grid takes the gap in both directions.
        if (const Ref<GridLayout> grid = ContentOf(node).GetComponent<GridLayout>())
            grid->Edit().spacing = Vec2(gap);
        else
            PartOf<LinearLayout>(ContentOf(node)).Edit().spacing = gap;
    });
}

Element& Element::Padding(float across, float down) {
    return Do([padding = Insets::Sides(across, down)](Node& node) {
        if (const Ref<GridLayout> grid = ContentOf(node).GetComponent<GridLayout>())
            grid->Edit().padding = padding;
        else
            PartOf<LinearLayout>(ContentOf(node)).Edit().padding = padding;
    });
}

Element& Element::Justify(Align align) {
    return Edit<LinearLayout>([align](LinearLayout& layout) { layout.Edit().along = align; });
}

Element& Element::AlignItems(Align align) {
    return Edit<LinearLayout>([align](LinearLayout& layout) { layout.Edit().across = align; });
}

Element& Element::Styled(Emphasis emphasis) {
    return Do([emphasis](Node& node) { SetEmphasis(node, emphasis); });
}

Element& Element::Small() {
    return Hint([](LayoutHints& hints) {
        // A square control stays square: `Size(48)` shrinks both ways, while `Size(200, 48)` keeps
        // its width of 200. The comparison must come before the height changes, and sees only
        // sizes set by earlier steps.
        if (hints.width == hints.height)
            hints.width = size::smallControl;
        hints.height = size::smallControl;
    });
}

Element& Element::Ink(Color ink) {
    return Do([ink](Node& node) { SetInk(node, ink); });
}

// The image is added to this node as a preparation, so the step finds it here before any image in
// the children. A radius of 0 or less gives the default sprite.
Element& Element::Background(Color face, float cornerRadius) {
    return With<UiImage>([=](UiImage& image) {
        image.sprite = cornerRadius > 0 ? Sprite::Rounded(cornerRadius) : Sprite();
        image.color = face;
    });
}

Element& Element::TextAlign(Align align) {
    return EditTexts([align](TextStyle& style) { style.horizontal = align; });
}

Element& Element::OneLine() {
    return EditTexts([](TextStyle& style) { style.wraps = false; });
}

Element& Element::Literal() {
    return EditTexts([](TextStyle& style) { style.literal = true; });
}

Element& Element::Shadowed() {
    return Do([](Node& node) {
        for (const Ref<UiText>& text : node.GetComponentsInChildren<UiText>(Inactive::Include))
            text->shadow = color::shadow;
    });
}

// The click and change lookups take the first matching control at or below the node, and throw
// when there is none.
Event<>& Element::ClickEvent(Node& node) {
    return PartOf<Button>(node).onClick;
}

Event<bool>& Element::ChangeEvent(Node& node, bool) {
    return PartOf<Toggle>(node).onValueChanged;
}

// A set of choices is preferred to a dropdown; without a `ToggleGroup` there must be a `Dropdown`.
Event<int>& Element::ChangeEvent(Node& node, int) {
    const Ref<ToggleGroup> group = node.GetComponentInChildren<ToggleGroup>(Inactive::Include);
    return group ? group->onValueChanged : PartOf<Dropdown>(node).onValueChanged;
}

Event<float>& Element::ChangeEvent(Node& node, float) {
    return PartOf<Slider>(node).onValueChanged;
}

Event<Vec2>& Element::ChangeEvent(Node& node, Vec2) {
    return PartOf<BoxSlider>(node).onValueChanged;
}

Event<const std::string&>& Element::ChangeEvent(Node& node, const std::string&) {
    return PartOf<TextField>(node).onValueChanged;
}

// Stops at the first kind found. The group must come before the toggle, or a set of choices would
// be heard only through its first toggle.
void Element::SubscribeToChange(Node& node, const Action& action) {
    if (!TrySubscribe<ToggleGroup>(node, action) && !TrySubscribe<Toggle>(node, action) &&
        !TrySubscribe<Slider>(node, action) && !TrySubscribe<BoxSlider>(node, action) &&
        !TrySubscribe<Dropdown>(node, action) && !TrySubscribe<TextField>(node, action))
        throw Error("The element {} has no value that could change", node.Path());
}

Element& Element::Hint(std::function<void(LayoutHints&)> change) {
    return Do([change](Node& node) { change(UiRect::Of(node).EditHints()); });
}

// Changes only the texts that exist when the step runs.
Element& Element::EditTexts(std::function<void(TextStyle&)> change) {
    return Do([change](Node& node) {
        for (const Ref<UiText>& text : node.GetComponentsInChildren<UiText>(Inactive::Include))
            change(text->EditStyle());
    });
}

void SetEmphasis(Node& control, Emphasis emphasis) {
    const theme::Look look = theme::LookOf(emphasis);
    SetFace(PartOf<Selectable>(control), look.face);
    SetInk(control, look.ink);
}

void SetFace(Selectable& control, const ColorBlock& face) {
    control.colors = face;
    // Works on a copy, because other controls may hold the same preset and must keep their tints.
    // `decay_t` strips any const, so the copy can be written to.
    const auto restyled = [&face](const auto& presset) {
        auto changed = std::make_shared<std::decay_t<decltype(*presset)>>(*presset);
        changed->colors = face;
        return changed;
    };
    // A control without a preset gets only the colours set above.
    if (const Ref<ButtonCustom> button = control.GetNode().GetComponent<ButtonCustom>();
        button && button->buttonPresset)
        button->buttonPresset = restyled(button->buttonPresset);
    if (const Ref<ToggleCustom> toggle = control.GetNode().GetComponent<ToggleCustom>(); toggle && toggle->presset)
        toggle->presset = restyled(toggle->presset);
}

void SetInk(Node& node, Color ink) {
    for (const Ref<Graphic>& graphic : node.GetComponentsInChildren<Graphic>(Inactive::Include)) {
        const Ref<UiImage> image = graphic.As<UiImage>();
        // Texts and glyph images take the ink. Images with other content keep their colour, so a
        // `Background` face or a picture survives a change of ink.
        if (!image || std::holds_alternative<Sprite::Glyph>(image->sprite.content))
            graphic->color = ink;
    }
}

} // namespace game::kit
