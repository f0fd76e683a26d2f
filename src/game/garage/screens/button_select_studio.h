#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "game/garage/garage_studios_controller.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

/// Changes the studio, and wears the colour of the one that stands.
class ButtonSelectStudio final : public UIBaseWidget {
public:
    static void Layout(ButtonSelectStudio& button);

    void Init(std::function<const SceneEnvironmentData&()> getCurrentStudioData, Action onSelectAction);
    void NextStudio();

    Ref<UiImage> colorImage;

private:
    using UIBaseWidget::Init;
    void OnStudioChanged() const;

    std::function<const SceneEnvironmentData&()> getCurrentStudio;
    Action onSelectCallback;
};

} // namespace game
