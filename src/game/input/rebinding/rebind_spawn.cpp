/*
 * Fills a tab with a heading for each action map and a row for each binding whose group matches
 * the name of the scheme, and keeps the rows so that they can be reset together.
 */
#include "game/input/rebinding/rebind_spawn.h"

#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"

namespace game {

void RebindSpawn::Init(const InputActionAsset& asset) {
    if (!rowTemplate || !headerTemplate || !content)
        return LogWarning("SpawnRebinding: Не все поля установлены или список actionsAssets пуст.");

    const std::string group = EnumName(shemeToSpawn);
    for (const InputActionMap& map : asset.maps) {
        // A map gets its heading even if none of its bindings match.
        headerTemplate.Create(*content).Init(map.name);
        for (const std::shared_ptr<InputAction>& action : map.actions)
            for (const InputBinding& binding : action->Bindings())
                if (binding.InGroup(group))
                    AddRow(*action, binding);
    }
}

void RebindSpawn::ResetAllBindings() const {
    for (const Ref<RebindActionUI>& row : rebindList)
        row->ResetToDefault();
}

void RebindSpawn::AddRow(InputAction& action, const InputBinding& binding) {
    RebindActionUI& row = rowTemplate.Create(*content);
    row.rebindOverlay = rebindOverlay;
    row.rebindPrompt = rebindText;
    // Init writes the action's name into the label, so SetCompose has to come after it to append
    // the binding's name.
    row.Init(action, binding.id);
    row.SetCompose(binding.name);
    rebindList.emplace_back(row);
}

} // namespace game
