#pragma once

#include "engine/input/actions/rebinding.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/prelude.h"

namespace game {

/// One row of the bindings screen: shows a binding, and lets the player press another control for it or reset it.
/// It follows changes that are made elsewhere. Every text and the overlay are optional.
class RebindActionUI final : public Component {
public:
    void Init(InputAction& rowAction, std::string rowBindingId);

    /// For a composite, asks for each of its parts in turn.
    void StartInteractiveRebind();
    void ResetToDefault();
    void UpdateBindingDisplay();
    void UpdateActionLabel() const;
    /// Adds the name of a composite's part to the label.
    void SetCompose(std::string_view text) const;

    Ref<UiText> actionLabel;
    Ref<UiText> bindingText;
    Ref<Node> rebindOverlay; ///< shown while a control is awaited
    Ref<UiText> rebindPrompt;

    Event<RebindActionUI&, const BindingDisplay&> updateBindingUIEvent;
    Event<RebindActionUI&, Rebinding&> startRebindEvent;
    Event<RebindActionUI&, Rebinding&> stopRebindEvent;

private:
    void OnDisable() override;

    /// The index of the row's binding in its action.
    std::optional<int> ResolveActionAndBinding() const;
    bool IsCompositePart(int index) const;
    void PerformInteractiveRebind(int index, bool allCompositeParts);
    void ShowPrompt(const InputBinding& binding) const;
    void EndRebind();

    Ref<InputAction> action;
    std::string bindingId;
    std::shared_ptr<Rebinding> ongoingRebind;
};

} // namespace game
