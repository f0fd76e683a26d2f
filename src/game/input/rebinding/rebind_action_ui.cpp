/*
 * Shows one binding of an input action as text and a button picture, and runs the capture that
 * replaces it. Init ties the row to an action and a binding ID, from which the index is looked up
 * again when it is needed. PerformInteractiveRebind starts a Rebinding and keeps it in
 * ongoingRebind; EndRebind, reached by completion or cancellation, clears that field and redraws
 * the row. A composite goes through this cycle part by part.
 */
#include "game/input/rebinding/rebind_action_ui.h"

#include "game/input/hints/ui_button_input_sprite_hint.h"

namespace game {
namespace {

std::string_view PicturesOf(const std::string& deviceLayout) {
    // The search is case-sensitive and X is tried first, so a name with both marks counts as Xbox.
    // "PS4Controller" gives "PS5", and a name with neither mark gives "Keyboard".
    if (deviceLayout.find('X') != deviceLayout.npos)
        return "Xbox";
    return deviceLayout.find("PS") != deviceLayout.npos ? "PS5" : "Keyboard";
}

} // namespace

void RebindActionUI::Init(InputAction& rowAction, std::string rowBindingId) {
    action = rowAction;
    bindingId = std::move(rowBindingId);
    action->onBindingsChanged.Subscribe(Bind(this, &RebindActionUI::UpdateBindingDisplay));
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void RebindActionUI::StartInteractiveRebind() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index)
        return;
    // The parts of a composite directly follow it in the list: with the composite at 3 and its
    // parts at 4 to 7, the capture starts at 4. A composite without parts starts nothing.
    if (!action->Bindings()[*index].isComposite)
        PerformInteractiveRebind(*index, false);
    else if (IsCompositePart(*index + 1))
        PerformInteractiveRebind(*index + 1, true);
}

void RebindActionUI::ResetToDefault() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index)
        return;
    action->RemoveOverride(*index);
    if (action->Bindings()[*index].isComposite)
        for (int part = *index + 1; IsCompositePart(part); ++part)
            action->RemoveOverride(part);
}

void RebindActionUI::UpdateBindingDisplay() {
    // This avoids ResolveActionAndBinding, so a missing binding logs no error here. The picture
    // then stays as it was, while the text and the event get a default display.
    const std::optional<int> index = action ? action->FindBinding(bindingId) : std::nullopt;
    const BindingDisplay display = index ? action->DisplayBinding(*index) : BindingDisplay();
    if (const auto hint = GetNode().GetComponentInChildren<UIButtonInputSpriteHint>(Inactive::Include); hint && index)
        hint->UpdateButtonIcon(PicturesOf(display.deviceLayout), display.text);
    if (bindingText)
        bindingText->SetText(display.text);
    updateBindingUIEvent.Raise(*this, display);
}

void RebindActionUI::UpdateActionLabel() const {
    if (actionLabel)
        actionLabel->SetText(action ? action->name : "");
}

void RebindActionUI::SetCompose(std::string_view text) const {
    if (actionLabel && !text.empty())
        actionLabel->SetText(fmt::format("{} {}", actionLabel->GetText(), text));
}

void RebindActionUI::OnDisable() {
    // EndRebind empties the field while Cancel is still running, so this copy keeps the operation
    // alive until Cancel returns.
    if (const std::shared_ptr<Rebinding> operation = ongoingRebind)
        operation->Cancel();
}

std::optional<int> RebindActionUI::ResolveActionAndBinding() const {
    if (!action || bindingId.empty())
        return std::nullopt;
    const std::optional<int> index = action->FindBinding(bindingId);
    if (!index)
        LogError("Cannot find binding with ID '{}' on '{}'", bindingId, action->name);
    return index;
}

bool RebindActionUI::IsCompositePart(int index) const {
    return index < std::ssize(action->Bindings()) && action->Bindings()[index].isPartOfComposite;
}

void RebindActionUI::PerformInteractiveRebind(int index, bool allCompositeParts) {
    const auto operation = std::make_shared<Rebinding>(*action, index);
    operation->onCancel.Subscribe(Bind(this, &RebindActionUI::EndRebind));
    operation->onComplete.Subscribe(Bind(this, [this, index, allCompositeParts] {
        EndRebind();
        // Only completion goes on to the next part; cancelling one ends the whole sequence.
        if (allCompositeParts && IsCompositePart(index + 1))
            PerformInteractiveRebind(index + 1, true);
    }));

    operation->Start(); // before the prompt, because it cancels any other capture, which hides the overlay
    // ShowPrompt reads the expected control type from this field, so it has to be set before that
    // call.
    ongoingRebind = operation;
    ShowPrompt(action->Bindings()[index]);
    startRebindEvent.Raise(*this, *operation);
}

void RebindActionUI::ShowPrompt(const InputBinding& binding) const {
    if (rebindOverlay)
        rebindOverlay->SetActive(true);
    if (rebindPrompt) {
        const std::string part = binding.isPartOfComposite ? fmt::format("Binding '{}'. ", binding.name) : "";
        const std::string& type = ongoingRebind->ExpectedControlType();
        rebindPrompt->SetText(type.empty() ? part + "Waiting for input..."
                                           : fmt::format("{}Waiting for {} input...", part, type));
    }
    // The row's own text announces the wait only if there is no overlay, prompt or listener to do
    // so. EndRebind puts the binding's text back through UpdateBindingDisplay.
    if (!rebindOverlay && !rebindPrompt && !startRebindEvent.HasListeners() && bindingText)
        bindingText->SetText("<Waiting...>");
}

void RebindActionUI::EndRebind() {
    const std::shared_ptr<Rebinding> operation = std::exchange(ongoingRebind, nullptr);
    if (rebindOverlay)
        rebindOverlay->SetActive(false);
    stopRebindEvent.Raise(*this, *operation);
    UpdateBindingDisplay();
}

} // namespace game
