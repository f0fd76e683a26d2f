#pragma once

#include "driver/driver.h"
#include "engine/ui/ui_rect.h"

/// What a person would see on the screen, and could point at.
namespace driver {

/// From back to front. What lies wholly under an opaque picture is left out.
std::vector<std::string> VisibleTexts();
/// What takes presses, clicks or drags and can be seen, or scrolled to.
std::vector<Ref<UiRect>> Controls();
/// The first text in it, if any.
std::string TextOf(const UiRect& control);
/// Whether the word, `"Text"` or `#name`, means this control.
bool IsCalled(const UiRect& control, const Line::Word& word);

/// Why the pointer could not work it as things stand; nothing when it could.
std::optional<std::string> Obstacle(const UiRect& control);
/// The pixel that a word means: `X,Y` counted from the top left, or a point of that control, once it has been
/// waited for and scrolled to.
Vec2 Reach(Driver& driver, const Line::Word& word);

void SavePicture(const Path& file);

} // namespace driver
