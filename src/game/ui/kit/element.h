#pragma once

#include "engine/base/event.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/theme/theme.h"

namespace game::kit {

using theme::Emphasis;
namespace color = theme::color;
namespace size = theme::size;
namespace space = theme::space;

class Element;
using Elements = std::vector<Element>;

/// Where an element stands in its parent. An edge stretches it along that side.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
};

/// The first `T` at or below the node; an error when there is none.
template <class T>
T& PartOf(Node& node) {
    if (const Ref<T> part = node.GetComponentInChildren<T>(Inactive::Include))
        return *part;
    throw Error("The element {} has no {}", node.Path(), TypeName<T>());
}

/// The nearest `T` at or above the node; an error when there is none.
template <class T>
T& OwnerOf(Node& node) {
    if (const Ref<T> owner = node.GetComponentInParent<T>())
        return *owner;
    throw Error("The element {} is not within a {}", node.Path(), TypeName<T>());
}

/// The recipe for one node of a screen and all below it. Functions such as `Row` and `Button` give one, and each
/// modifier adds a step to it. A widget of one's own is just another function that returns an element.
///
/// A method that is given as a listener is called on the nearest component of its class at or above the element:
/// the row, the widget or the dialog whose layout this is.
class Element {
public:
    using Step = std::function<void(Node&)>;

    /// A bare rectangle. Where no row, column or grid places it, it fills its parent.
    explicit Element(std::string name, Elements children = {});
    Element(const Element& other);
    Element& operator=(const Element& other);
    ~Element();

    /// Builds it as the last child of `parent`.
    Node& AddTo(Node& parent) const;
    /// Builds it on a node that exists, which keeps its name.
    void BuildOn(Node& node) const;

    // Wiring

    /// Points the field at the element's node, or at the first component of the field's type in it.
    template <class T>
    Element& Into(Ref<T>& field) {
        return Do([&field](Node& node) { field = Pick<T>(node); });
    }
    template <class T>
    Element& Into(std::vector<Ref<T>>& list) {
        return Do([&list](Node& node) { list.emplace_back(Pick<T>(node)); });
    }
    /// Points the field at the node that holds a list's rows.
    Element& ContentInto(Ref<Node>& field);

    /// Any arguments are passed on to the method.
    template <class Method, class T, class... Values>
    Element& OnClick(Method T::* method, Values... values) {
        return Do([=](Node& node) {
            T* owner = &OwnerOf<T>(node);
            ClickEvent(node).SubscribePermanently(Bind(owner, [=] { (owner->*method)(values...); }));
        });
    }
    Element& OnClick(Action action);

    /// The parameter's type says what is listened to: `bool` a toggle, `float` a slider, `int` a dropdown or a set
    /// of choices, a string a text field, `Vec2` a box slider.
    template <class T, class Result, class Value>
    Element& OnChange(Result (T::*method)(Value)) {
        return Do([=](Node& node) {
            ChangeEvent(node, std::decay_t<Value>()).SubscribePermanently(Bind(&OwnerOf<T>(node), method));
        });
    }
    template <class T, class Result>
    Element& OnChange(Result (T::*method)()) {
        return Do([=](Node& node) { SubscribeToChange(node, Bind(&OwnerOf<T>(node), method)); });
    }
    /// Any other event: `.On(&engine::TextField::onSubmit, &ChatWidget::Send)`.
    template <class Source, class... Args, class Method, class T>
    Element& On(Event<Args...> Source::* event, Method T::* method) {
        return Do(
            [=](Node& node) { (PartOf<Source>(node).*event).SubscribePermanently(Bind(&OwnerOf<T>(node), method)); });
    }

    /// Adds a component before the children are built, so that they can bind to it, and configures it after.
    template <class T>
    Element& With(std::function<void(T&)> configure = {}) {
        preparations.emplace_back([](Node& node) { node.GetOrAddComponent<T>(); });
        return configure ? Edit<T>(std::move(configure)) : *this;
    }
    /// Configures the first `T` in it.
    template <class T>
    Element& Edit(std::function<void(T&)> configure) {
        return Do([configure](Node& node) { configure(PartOf<T>(node)); });
    }
    /// Steps run in order, once the children have been built and before anything wakes.
    Element& Do(Step step);
    Element& Add(Element child);
    Element& Named(std::string newName);

    // State

    /// Switched off, so it takes no room.
    Element& Inactive();
    /// Gives it a `UiGroup` that is transparent and takes no input. It still runs and takes its room.
    Element& Hidden();
    Element& Disabled();
    /// The screen opens with the selection here.
    Element& Focused();
    /// Keys and gamepads pass it by.
    Element& Unfocusable();
    /// For a toggle.
    Element& Checked(bool on = true);
    /// At most one of the toggles in it is on; at first the first, unless another is `Checked`.
    Element& Exclusive();
    /// For a slider.
    Element& WholeNumbers();
    /// For a text field.
    Element& Password();
    Element& Digits();
    Element& Limit(int characters);

    // Place and size

    Element& Width(float width);
    Element& Height(float height);
    Element& Size(float width, float height) { return Width(width).Height(height); }
    Element& Size(float side) { return Size(side, side); }
    Element& MinWidth(float width);
    Element& MaxHeight(float height);
    /// Takes a share of the room that is left in its row or column.
    Element& Grow(float share = 1);
    /// Its own place across its row or column.
    Element& AlignSelf(Align align);
    /// Stands at its preferred size in that part of its parent, outside any layout; `inset` leads inwards.
    Element& At(Anchor anchor, Vec2 inset = {});
    /// Fills its parent, outside any layout.
    Element& Fill(float margin = 0);
    Element& Clipped();

    // For rows, columns, panels, grids and lists

    Element& Gap(float gap);
    Element& Padding(float each) { return Padding(each, each); }
    Element& Padding(float across, float down);
    /// Where the children stand along the line, and across it.
    Element& Justify(Align align);
    Element& AlignItems(Align align);

    // Looks

    Element& Styled(Emphasis emphasis);
    Element& Primary() { return Styled(Emphasis::Primary); }
    Element& Danger() { return Styled(Emphasis::Danger); }
    Element& Quiet() { return Styled(Emphasis::Quiet); }
    /// A lower control.
    Element& Small();
    /// The colour of every text and icon in it.
    Element& Ink(Color ink);
    Element& Muted() { return Ink(color::muted); }
    Element& Accent() { return Ink(color::accent); }
    /// A rounded face behind it.
    Element& Background(Color face, float cornerRadius = theme::radius::card);
    /// For every text in it.
    Element& TextAlign(Align align);
    Element& Centered() { return TextAlign(Align::Center); }
    Element& OneLine();
    /// Tags are shown and not obeyed: for whatever a player wrote.
    Element& Literal();
    /// Legible straight over the scene.
    Element& Shadowed();

private:
    template <class T>
    static T& Pick(Node& node) {
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return PartOf<T>(node);
    }

    static Event<>& ClickEvent(Node& node);
    static Event<bool>& ChangeEvent(Node& node, bool);
    static Event<int>& ChangeEvent(Node& node, int);
    static Event<float>& ChangeEvent(Node& node, float);
    static Event<Vec2>& ChangeEvent(Node& node, Vec2);
    static Event<const std::string&>& ChangeEvent(Node& node, const std::string&);
    static void SubscribeToChange(Node& node, const Action& action);

    Element& Hint(std::function<void(LayoutHints&)> change);
    Element& EditTexts(std::function<void(TextStyle&)> change);

    std::string name;
    std::vector<Step> preparations;
    Elements children;
    std::vector<Step> steps;
};

/// Restyles a control that has been built, for code that changes its emphasis later.
void SetEmphasis(Node& control, Emphasis emphasis);
/// Only the tints of its face, which its preset keeps from then on.
void SetFace(Selectable& control, const ColorBlock& face);
void SetInk(Node& node, Color ink);

} // namespace game::kit
