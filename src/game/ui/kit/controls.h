#pragma once

#include "game/ui/kit/element.h"

/// What the player works. Each is named after its text, and `Into` gives the engine's control of the same name.
namespace game::kit {

Element Button(std::string text, Icon icon = Icon::None);
/// `name` is not shown.
Element IconButton(Icon icon, std::string name);
/// A wide entry of a menu, with an arrow at its end.
Element MenuButton(std::string text, Icon icon);
/// A large icon over its text.
Element Tile(std::string text, Icon icon);
/// Makes a button of any row or column, such as a card or the row of a list.
Element Clickable(Element content);

/// A text and a switch.
Element Toggle(std::string text);
Element Checkbox(std::string text);
/// A toggle that lights up while it is on. Several within an `Exclusive` element make a choice.
Element Choice(std::string text, Icon icon = Icon::None);
/// Makes such a toggle of any row or column.
Element Choosable(Element content);
/// Choices side by side, of which one is on.
Element TabBar(Elements choices);

struct Tab {
    std::string text;
    Icon icon;
    Element page;
};
/// A tab bar over the page of the chosen tab; the other pages are inactive.
Element Tabs(std::vector<Tab> tabs);

Element Slider(float min = 0, float max = 1, float value = 0);
/// With its text before it, and after it the value in that format; in percent when there is none.
Element Slider(std::string text, float min, float max, float value, std::string format = "");
Element VerticalSlider(float min = 0, float max = 1, float value = 0);
/// Picks a point on what it holds. Give it a size.
Element BoxSlider(Elements backdrop = {});

Element TextField(std::string placeholder, Icon icon = Icon::None);
/// A text field of several lines.
Element TextArea(std::string placeholder);
Element Dropdown(std::vector<std::string> options = {});

/// A line of a form: what the control is for, and the control. `Into` a text gives the former.
Element Field(std::string text, Element control);

/// Gives any control on the element's node the face, tints and focus frame of the theme, and the rest of the preset
/// of that name for its kind (ui_presets.json).
Element& Dress(Element& control, Emphasis emphasis, float cornerRadius = theme::radius::control,
               std::string presset = "Button");

} // namespace game::kit
