/*
 * Turns changes on controls into one value per action and into its started, performed and canceled
 * events. Resolve builds a source for each plain binding or whole composite from the connected
 * devices. Hear and CheckInitialState read the sources, and Take stores the result, updates the
 * pressed state and raises the events, in that order, so that listeners read the new value.
 * Enabling resolves the sources and joins the input's live actions; disabling leaves them and
 * cancels what was held.
 */
#include "engine/input/actions/input_action.h"

#include "engine/async/time.h"
#include "engine/base/json/record.h"
#include "engine/input/input.h"

#include <cstdio>

namespace engine {
namespace {

Vec2 StrongestOf(const std::vector<const InputControl*>& controls) {
    Vec2 strongest;
    for (const InputControl* control : controls)
        if (glm::length(control->value) > glm::length(strongest))
            strongest = control->value;
    return strongest;
}

// The slots are the ones Read expects: 0 and 1 for the two ends of an axis, 0 to 3 for a vector, 1
// for a modifier. A role not listed, such as the control that a modifier guards, lands in slot 0.
int SlotOfPart(std::string_view role) {
    constexpr std::pair<std::string_view, int> slots[] = {
        {"negative", 0}, {"positive", 1}, {"left", 0}, {"right", 1}, {"down", 2}, {"up", 3}, {"modifier", 1},
    };
    for (const auto& [name, slot] : slots)
        if (EqualsIgnoringCase(name, role))
            return slot;
    return 0;
}

// A number that is not matched stays at 1, so an empty text scales nothing.
// "ScaleVector2(x=3,y=3)" gives (3, 3).
Vec2 ScaleOf(const std::string& processors) {
    Vec2 scale{1};
    std::sscanf(processors.c_str(), "ScaleVector2(x=%f,y=%f)", &scale.x, &scale.y);
    return scale;
}

} // namespace

Vec2 InputAction::Source::Read() const {
    const auto amount = [&](int slot) { return StrongestOf(parts[slot]).x; };
    const auto held = [&](int slot) -> float { return amount(slot) >= InputControl::pressPoint; };
    switch (kind) {
    case Kind::Plain: return StrongestOf(parts[0]) * scale;
    case Kind::Axis: return Vec2(amount(1) - amount(0), 0) * scale;
    // Right and up together make (1, 1), shortened to about (0.71, 0.71), so a diagonal is no
    // stronger than a straight direction. Opposite keys cancel out.
    case Kind::Vector: return Normalized(Vec2(held(1) - held(0), held(3) - held(2))) * scale;
    case Kind::Modifier: return StrongestOf(parts[0]) * held(1) * scale;
    }
    return {};
}

bool InputAction::Source::ChangedIn(uint64_t event) const {
    for (const auto& controls : parts)
        if (std::ranges::count(controls, event, &InputControl::changedInEvent))
            return true;
    return false;
}

void InputAction::Enable() {
    // A second call must not put the action into the live list twice.
    if (std::exchange(enabled, true))
        return;
    Resolve();
    awaitsInitialCheck = initialStateCheck;

    // Escape may both cancel and open a menu. Cancelling comes first, or it would close what the same press opened.
    const bool cancels =
        std::ranges::any_of(bindings, [](auto& binding) { return binding.path.ends_with("{Cancel}"); });
    std::vector<Ref<InputAction>>& live = Input::Get().liveActions;
    live.insert(cancels ? live.begin() : live.end(), this);
}

void InputAction::Disable() {
    if (!std::exchange(enabled, false))
        return;
    if (Input* input = Input::Find())
        std::erase(input->liveActions, Ref(this));
    // The value is emptied and the press ended before onCanceled, so its listeners find the action
    // at rest.
    const bool wasHeld = std::exchange(inProgress, false);
    value = {};
    UpdatePressed();
    if (wasHeld)
        onCanceled.Raise(*this);
}

bool InputAction::WasPressedThisFrame() const {
    return pressedInFrame == Time::FrameCount();
}

bool InputAction::WasReleasedThisFrame() const {
    return releasedInFrame == Time::FrameCount();
}

std::optional<int> InputAction::FindBinding(std::string_view bindingId) const {
    const auto found = std::ranges::find(bindings, bindingId, &InputBinding::id);
    return found == bindings.end() ? std::nullopt : std::optional<int>(found - bindings.begin());
}

BindingDisplay InputAction::DisplayBinding(int index) const {
    if (!bindings.at(index).isComposite)
        return bindings[index].Display();
    std::string text;
    for (size_t part = index + 1; part < bindings.size() && bindings[part].isPartOfComposite; ++part)
        text += (text.empty() ? "" : "/") + bindings[part].Display().text;
    return {text};
}

void InputAction::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("type", type);
    fields("id", id);
    fields("expectedControlType", expectedControlType);
    fields("initialStateCheck", initialStateCheck);
}

void InputAction::SetOverride(int index, std::optional<std::string> path) {
    if (bindings.at(index).overridePath == path)
        return;
    bindings[index].overridePath = std::move(path);
    if (enabled) {
        Resolve();
        if (inProgress)
            Take(Strongest()); // the control that held it may no longer be bound
    }
    onBindingsChanged.Raise(*this);
}

// The sources hold plain pointers, which keep no device alive, so they have to be rebuilt before
// the next read when a device goes away.
void InputAction::Resolve() {
    sources.clear();
    for (const InputBinding& binding : bindings) {
        // A part joins the source begun before it, so the order of the bindings matters. A part
        // with nothing before it gets a source of its own.
        if (!binding.isPartOfComposite || sources.empty())
            sources.push_back({.scale = ScaleOf(binding.processors)});
        Source& source = sources.back();
        if (binding.isComposite) {
            source.kind = binding.path.starts_with("1DAxis")     ? Source::Kind::Axis
                          : binding.path.starts_with("2DVector") ? Source::Kind::Vector
                                                                 : Source::Kind::Modifier;
            continue;
        }
        auto& controls = source.parts[binding.isPartOfComposite ? SlotOfPart(binding.name) : 0];
        for (const std::shared_ptr<InputDevice>& device : Input::Get().Devices())
            std::ranges::copy(device->Match(binding.EffectivePath()), std::back_inserter(controls));
    }
}

void InputAction::Hear(uint64_t event) {
    const auto changed = std::ranges::find_if(sources, [&](const Source& source) { return source.ChangedIn(event); });
    if (changed == sources.end())
        return;
    // A stick that settles must not let go of a key that is still held.
    const Vec2 own = changed->Read();
    // A pass-through action reports the source that changed; once that one is at rest, the
    // strongest of all decides.
    Take(type == InputActionType::PassThrough && own != Vec2() ? own : Strongest());
}

void InputAction::CheckInitialState() {
    if (std::exchange(awaitsInitialCheck, false) && enabled)
        Take(Strongest());
}

Vec2 InputAction::Strongest() const {
    Vec2 strongest;
    for (const Source& source : sources)
        if (const Vec2 each = source.Read(); glm::length(each) > glm::length(strongest))
            strongest = each;
    return strongest;
}

void InputAction::Take(Vec2 next) {
    // The wheel is a vector, but an action that wants an axis means its up and down.
    if (expectedControlType == "Axis" && next.y != 0)
        next = {next.y, 0};
    if (std::exchange(value, next) == next)
        return;

    const bool crossed = UpdatePressed();
    const bool active = type == InputActionType::Button ? pressed : value != Vec2();
    const bool wasActive = std::exchange(inProgress, active);
    if (type == InputActionType::PassThrough) {
        onPerformed.Raise(*this);
    } else if (active) {
        if (!wasActive)
            onStarted.Raise(*this);
        // A listener of onStarted may have disabled the action. A button performs only on the
        // press itself: a trigger pulled further while pressed changes the value but raises
        // nothing.
        if (enabled && (type == InputActionType::Value || crossed))
            onPerformed.Raise(*this);
    } else if (wasActive) {
        // A button can be released while its control is not quite at rest; listeners still read
        // zero.
        value = {};
        onCanceled.Raise(*this);
    }
}

bool InputAction::UpdatePressed() {
    // Pressing and letting go have separate thresholds, so the present state decides which one
    // applies.
    const bool now = glm::length(value) >= (pressed ? InputControl::releasePoint : InputControl::pressPoint);
    if (std::exchange(pressed, now) == now)
        return false;
    (now ? pressedInFrame : releasedInFrame) = Time::FrameCount();
    if (now)
        pressedAt = Time::UnscaledNow();
    return true;
}

} // namespace engine
