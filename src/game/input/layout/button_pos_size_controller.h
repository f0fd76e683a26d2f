#pragma once

#include "game/input/layout/button_pos_saver.h"

namespace game {

/// The editable copies of the on-screen controls. A pinch, or the mouse wheel, resizes the one touched last.
class ButtonPosSizeController final : public Component {
public:
    /// Takes charge of every `ButtonPosSaver` below it.
    void FindAllButtons();
    void SaveAllButtons() const;
    /// Stores nothing.
    void SetupDefaults() const;

    std::vector<Ref<ButtonPosSaver>> buttons;
    Ref<ButtonPosSaver> selectedButton;

private:
    void Update() override;
};

} // namespace game
