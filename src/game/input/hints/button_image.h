#pragma once

#include "engine/ui/graphics/ui_text.h"
#include "game/input/hints/visual_controls_mapping_db.h"

namespace game {

/// Draws the picture of a key or button, as wide as that needs.
class ButtonImage final : public UiPart {
public:
    static constexpr float height = 52;

    /// With none it is blank.
    void Show(std::optional<ButtonSprite> value);
    const std::optional<ButtonSprite>& Shown() const { return sprite; }

    Ref<UiText> lettering; ///< fills this rectangle

private:
    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float) override { return height; }
    void Paint(Painter& painter) override;

    std::optional<ButtonSprite> sprite;
};

} // namespace game
