#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The radio's buttons and the name of its song. While one is on the screen, the next song follows the last.
class MiniPlayer final : public Component {
public:
    static void Layout(MiniPlayer& player);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

    Ref<UiText> trackName;
    Ref<UiImage> playIcon;
};

} // namespace game
