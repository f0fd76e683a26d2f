#pragma once

#include "game/prelude.h"

namespace game {

/// The menu's held axes, which the controls that move while a key is held read. The input hub stands above the UI
/// and puts itself here as it wakes; until then there is none.
class MenuAxes {
public:
    virtual ~MenuAxes() = default;
    virtual float GetUIHorizontalAxis() const = 0;
    virtual float GetUIVerticalAxis() const = 0;

    static inline Ref<MenuAxes> current;
};

} // namespace game
