#pragma once

#include "engine/input/actions/input_action_asset.h"
#include "game/input/rebinding/rebind_action_ui.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// The names are those of the bindings' groups.
enum class InputSheme { NONE, Keyboard, Gamepad };

/// The heading over the rows of one action map.
class BindingSeparatorItemView final : public Component {
public:
    void Init(std::string categoryName) const { text->SetText(std::move(categoryName)); }

    Ref<UiText> text;
};

/// One tab of the bindings screen: a row for each binding of its scheme.
class RebindSpawn final : public Component {
public:
    /// The rows edit that asset.
    void Init(const InputActionAsset& asset);
    void ResetAllBindings() const;

    InputSheme shemeToSpawn = InputSheme::Keyboard;
    ItemTemplate<RebindActionUI> rowTemplate;
    ItemTemplate<BindingSeparatorItemView> headerTemplate;
    Ref<Node> content;
    Ref<Node> rebindOverlay;
    Ref<UiText> rebindText;

private:
    void AddRow(InputAction& action, const InputBinding& binding);

    std::vector<Ref<RebindActionUI>> rebindList;
};

} // namespace game
