#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input/radial/radial_menu_option_base.h"

namespace game {

/// One option on the circle of a `RadialMenu`.
class RadialMenuItemView final : public Component {
public:
    void Init(int index, Vec2 direction, RadialMenuOptionBase shown);
    void Selected() const;

    Vec2 normalizedPos; ///< its direction from the middle
    float angle = 0;    ///< degrees clockwise from the top
    Ref<UiText> labelText;
    Ref<UiImage> iconImage;

private:
    RadialMenuOptionBase option;
};

} // namespace game
