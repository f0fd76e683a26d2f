#pragma once

#include "game/ui/kit/element.h"

/// Things to read and to look at.
namespace game::kit {

Element Text(std::string text, theme::Type type);
/// Running text, which wraps.
Element Text(std::string text = "");
/// Small and muted; it wraps.
Element Caption(std::string text = "");
/// One bold line, in rising sizes.
Element Label(std::string text = "");
Element Heading(std::string text = "");
Element Title(std::string text = "");
/// A figure to be read at a glance, such as a speed or a countdown.
Element Figure(std::string text = "");
Element Logo(std::string text);

/// An icon. `Into` gives its `UiImage`, whose sprite can be replaced with `theme::SpriteOf`.
Element Symbol(Icon icon, float side = size::icon);
/// A large icon on a disc of its own colour: what a pop-up without a title opens with.
Element Emblem(Icon icon, Color tone = color::accent);
/// What such a pop-up has to say.
Element Message(std::string text = "");
/// Keeps the proportions of its sprite. Give it a size.
Element Picture(Sprite sprite = {});
/// A model on a sunken patch, seen from above one side and framed to fill it, in the light of the scene. `Into` gives
/// its `UiModelPicture`, to which a row says what to show. Give it a size.
Element ModelPicture();
/// A rounded patch of one colour.
Element Swatch(Color shown = colors::white);
/// `Into` gives the `UiImage` whose `fillAmount` is the progress.
Element ProgressBar(float progress = 0);
/// A ring that turns while something is under way.
Element Spinner(float side = size::largeIcon);
/// A small pill, for a count or a state.
Element Badge(std::string text = "", Color tone = color::accent);
/// An icon and a short text, such as a price.
Element Stat(Icon icon, std::string text = "");
/// What a list shows in place of rows.
Element EmptyState(Icon icon, std::string text);

} // namespace game::kit
