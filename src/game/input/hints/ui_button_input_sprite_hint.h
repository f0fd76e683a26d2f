#pragma once

#include "engine/base/log.h"
#include "game/core/registry/db.h"
#include "game/input/hints/button_image.h"

namespace game {

/// Shows whichever button it is told to, and nothing when there is no picture of that.
class UIButtonInputSpriteHint final : public Component {
public:
    void UpdateButtonIcon(std::string_view schemeName, std::string_view buttonName) const {
        buttonImage->Show(DB::Get<VisualControlsMappingDB>().GetSpriteForButton(schemeName, buttonName));
        if (!buttonImage->Shown())
            LogWarning("No picture of the button {} for the {}", buttonName, schemeName);
    }

    Ref<ButtonImage> buttonImage;
};

} // namespace game
