#pragma once

#include "game/ui/kit/back_handler.h"
#include "game/ui/kit/element.h"

/// The frames of whole screens. Each builds on its owner's node, which fills its parent and gets a `UiGroup`.
namespace game::kit {

/// The title of a screen: a text, or an element for one that changes: `Title("Shop").Into(dialog.title)`.
struct ScreenTitle {
    ScreenTitle(const char* text);
    ScreenTitle(const std::string& text);
    ScreenTitle(Element element) : element(std::move(element)) {}

    std::optional<Element> element; ///< none for an empty text
};

/// A column in a box over the dimmed screen. It is as high as its content, up to the height of the screen.
void PopUp(Component& owner, const ScreenTitle& title, Elements content, float width = size::popUp);
/// Covers the screen: a title bar, with `tools` at its right end, over a column.
void Page(Component& owner, const ScreenTitle& title, Elements content, Elements tools = {});
/// A title bar over the scene, which still takes the pointer. Each element stands where `At` puts it below the bar.
void ScenePage(Component& owner, const ScreenTitle& title, Elements anchored, Elements tools = {});
/// Only elements over the scene, each where `At` puts it within the screen's margins. It takes no selection.
/// `covering` fill the whole screen, past the margins: the frames of a finish, a countdown over everything.
void Hud(Component& owner, Elements anchored, Elements covering = {});
/// Covers the screen with the backdrop of a page, and has no title bar: for loading.
void Splash(Component& owner, Elements anchored);
/// A huge logo and a motto over the scene, with elements where `At` puts them within the screen's margins.
void TitleScreen(Component& owner, std::string logo, std::string motto, Elements anchored);

/// Lifts a screen that has been laid out to one of `theme::order`.
void Raise(Component& owner, int order);

} // namespace game::kit
