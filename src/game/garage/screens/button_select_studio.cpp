/*
 * A button that runs its callback on a click and then takes the colour of the current studio. The
 * colour is asked for anew through a getter, so the callback has to change the studio before it
 * returns for the new colour to show. Either function may be empty and is then skipped.
 */
#include "game/garage/screens/button_select_studio.h"

#include "game/ui/kit/kit.h"

namespace game {

void ButtonSelectStudio::Layout(ButtonSelectStudio& button) {
    using namespace kit;
    Build(button, Button("Studio", Icon::Palette)
                      .Styled(Emphasis::Overlay)
                      .OnClick(&ButtonSelectStudio::NextStudio)
                      .Add(Swatch().Size(size::icon).Into(button.colorImage)));
}

void ButtonSelectStudio::Init(std::function<const SceneEnvironmentData&()> getCurrentStudioData,
                              Action onSelectAction) {
    getCurrentStudio = std::move(getCurrentStudioData);
    onSelectCallback = std::move(onSelectAction);
    OnStudioChanged();
}

void ButtonSelectStudio::NextStudio() {
    if (onSelectCallback)
        onSelectCallback();
    OnStudioChanged();
}

void ButtonSelectStudio::OnStudioChanged() const {
    if (getCurrentStudio)
        colorImage->color = getCurrentStudio().studioColor;
}

} // namespace game
