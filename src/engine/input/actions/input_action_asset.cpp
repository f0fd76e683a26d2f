/*
 * Reads a game's action maps from JSON, switches them on and off, finds actions in them and stores
 * the player's own bindings. The JSON lists bindings per map, so after reading, the constructor
 * hands each one to the action that it names, which leaves the maps' own lists empty. Overrides
 * travel as a separate JSON text keyed by binding id, and are applied through the actions, which
 * resolve their controls again if enabled.
 */
#include "engine/input/actions/input_action_asset.h"

#include "engine/base/json/record.h"

namespace engine {
namespace {

struct Override {
    std::string id;
    std::string path;

    void Describe(Fields& fields) {
        fields.Required("id", id);
        fields.Required("path", path);
    }
};

struct Overrides {
    std::vector<Override> bindings;

    void Describe(Fields& fields) { fields.Required("bindings", bindings); }
};

} // namespace

void InputActionMap::Enable() const {
    for (const std::shared_ptr<InputAction>& action : actions)
        action->Enable();
}

void InputActionMap::Disable() const {
    for (const std::shared_ptr<InputAction>& action : actions)
        action->Disable();
}

bool InputActionMap::IsEnabled() const {
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

// Names and ids are compared in one pass, so the first action that matches either wins.
Ref<InputAction> InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const std::shared_ptr<InputAction>& action : actions)
        if (action->name == nameOrId || action->id == nameOrId)
            return action;
    return {};
}

InputAction& InputActionMap::operator[](std::string_view actionName) const {
    if (const Ref<InputAction> action = FindAction(actionName))
        return *action;
    throw Error("The input map {} has no action {}", name, actionName);
}

void InputActionMap::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("id", id);
    fields("actions", actions);
    fields("bindings", bindings);
}

// Bindings keep their order, which ties a composite's parts to their head. One that names an
// unknown action throws, and the whole asset fails with it.
void InputActionMap::HandOutBindings() {
    for (InputBinding& binding : std::exchange(bindings, {}))
        (*this)[binding.action].bindings.push_back(binding);
}

void InputControlScheme::Describe(Fields& fields) {
    fields("name", name);
    fields("bindingGroup", bindingGroup);
}

InputActionAsset::InputActionAsset(std::string_view json) {
    Fields fields;
    Describe(fields);
    fields.Read(Json::Parse(json), {});
    for (InputActionMap& map : maps)
        map.HandOutBindings();
}

void InputActionAsset::Enable() const {
    std::ranges::for_each(maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable() const {
    std::ranges::for_each(maps, &InputActionMap::Disable);
}

const InputActionMap& InputActionAsset::operator[](std::string_view mapName) const {
    const auto map = std::ranges::find(maps, mapName, &InputActionMap::name);
    if (map == maps.end())
        throw Error("There is no input map {}", mapName);
    return *map;
}

Ref<InputAction> InputActionAsset::FindAction(std::string_view nameOrId) const {
    for (const InputActionMap& map : maps) {
        // With a map named "Player", "Player/Jump" loses its first 7 characters and is looked up
        // as "Jump"; any other text is looked up whole.
        const bool qualified = nameOrId.starts_with(map.name + "/");
        if (const Ref<InputAction> action = map.FindAction(nameOrId.substr(qualified ? map.name.size() + 1 : 0)))
            return action;
    }
    return {};
}

std::vector<Ref<InputAction>> InputActionAsset::Actions() const {
    std::vector<Ref<InputAction>> all;
    for (const InputActionMap& map : maps)
        all.insert(all.end(), map.actions.begin(), map.actions.end());
    return all;
}

std::string InputActionAsset::SaveOverrides() const {
    Overrides overrides;
    // An override with an empty path is saved too, since only its presence counts.
    for (const Ref<InputAction>& action : Actions())
        for (const InputBinding& binding : action->Bindings())
            if (binding.overridePath)
                overrides.bindings.push_back({binding.id, *binding.overridePath});
    return overrides.bindings.empty() ? "" : ToJsonText(overrides);
}

void InputActionAsset::LoadOverrides(std::string_view json) const {
    // Everything is parsed before the first change, so a text that throws leaves all overrides as
    // they were. An empty text removes them all.
    const std::vector<Override> saved = (json.empty() ? Overrides() : FromJsonText<Overrides>(json)).bindings;
    for (const Ref<InputAction>& action : Actions()) {
        for (int index = 0; index < std::ssize(action->Bindings()); ++index) {
            const auto found = std::ranges::find(saved, action->Bindings()[index].id, &Override::id);
            // Setting the path that a binding already has raises no event, so only real changes
            // reach the listeners. If an id was saved twice, the first entry counts.
            found == saved.end() ? action->RemoveOverride(index) : action->ApplyOverride(index, found->path);
        }
    }
}

void InputActionAsset::Describe(Fields& fields) {
    fields("name", name);
    fields.Required("maps", maps);
    fields("controlSchemes", controlSchemes);
}

} // namespace engine
