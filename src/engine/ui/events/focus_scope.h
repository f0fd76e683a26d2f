#pragma once

#include "engine/ui/ui_part.h"

namespace engine {

class Selectable;

/// Marks a page or a pop-up: while it can be seen, keys and gamepads reach nothing that is drawn before it.
/// When it starts it takes the selection, unless that already lies within it.
class FocusScope final : public UiPart {
public:
    /// The usable control of the best rank at or below `root`, also while `root` itself is still fading in.
    static Ref<Selectable> FirstControl(Node& root);

private:
    void Start() override;
};

} // namespace engine
