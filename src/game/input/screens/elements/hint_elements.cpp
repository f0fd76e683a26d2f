/*
 * Builds a picture of a key or button, alone or beside a text, and ties it to an action of the
 * input hub. The setup callbacks find the picture, its lettering and the bar among the parts of
 * their own node, so each element must contain the parts that its callback looks for.
 */
#include "game/input/screens/elements/hint_elements.h"

#include "game/input/bravik_input_actions.h"
#include "game/input/hints/ui_action_button_hint_hold_bar.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

Element Line(std::string text) {
    return Row({ButtonPicture(), Label(std::move(text)).Shadowed()});
}

// The action is looked up in the hub's own asset, so `MainInputManager::ins` must exist by the
// time this runs.
void Connect(UIActionButtonHint& hint, const std::string& action) {
    hint.inputActionReference = MainInputManager::ins->Actions().asset.FindAction(action);
    hint.buttonImage = PartOf<ButtonImage>(hint.GetNode());
}

} // namespace

Element ButtonPicture() {
    return Element("Button picture", {Label().Centered()}).With<ButtonImage>([](ButtonImage& image) {
        image.lettering = PartOf<UiText>(image.GetNode());
        image.lettering->EditStyle().size = theme::StyleOf(theme::Type::Caption).size;
        image.lettering->GetRect().Stretch({.bottom = space::tight / 2});
    });
}

Element ActionHint(std::string action, std::string text) {
    return Line(std::move(text)).With<UIActionButtonHint>([action](UIActionButtonHint& hint) {
        Connect(hint, action);
    });
}

Element HoldHint(std::string action, std::string text) {
    return Column({Line(std::move(text)), ProgressBar()})
        .Gap(space::tight)
        .With<UIActionButtonHintHoldBar>([action](UIActionButtonHintHoldBar& hint) {
            Connect(hint, action);
            hint.holdProgressImage = PartOf<UiImage>(hint.GetNode());
        });
}

} // namespace game::kit
