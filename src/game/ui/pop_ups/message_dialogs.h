#pragma once

#include "engine/ui/graphics/sprite.h"
#include "game/ui/dialogs/dialog_bases.h"

/// The pop-ups that only tell the player something. `UIBaseElement` has shortcuts to the first two.
namespace game {

class MessageDialog final : public BasePopUpDialog {
public:
    void OnOpen(std::string message);

    Ref<UiText> text;
};

class SuccessOrErrorDialog final : public BasePopUpDialog {
public:
    void OnOpen(std::string message, bool success);

    Ref<UiText> text;
    Ref<Node> succesIcon;
    Ref<Node> errorIcon;
};

class TextAndImageDialog final : public BaseDialog {
public:
    void OnOpen(std::string message, Sprite picture);

    Ref<UiText> text;
    Ref<UiImage> img;
};

/// Keeps the player's hands off while a request is under way. Whoever opens it closes it.
class LoadingPopUpDialog final : public BasePopUpDialog {};

} // namespace game
