/*
 * Helps with laying out a rig by copying group positions as JSON, restoring template positions and
 * mirroring joints. Saving rebuilds the list of groups, reads each position and puts the text on
 * the clipboard; loading parses the text, replaces the list and then moves the groups. Groups are
 * looked up again by path on each save or load, so the text can be used on another car with the
 * same paths.
 */
#include "game/vehicle/rig/rig_tools.h"

#include "engine/base/log.h"
#include "engine/input/clipboard.h"

namespace game {
namespace {

// Throws instead of returning null, so callers can use the result without a check.
Node& FindGroup(const Node& root, std::string_view path) {
    const Ref<Node> found = root.Find(path);
    if (!found)
        throw Error("There is no rig group at {}", path);
    return *found;
}

} // namespace

void SuspensionSaverPositions::SavePosition(const Node& root) {
    transform = FindGroup(root, pathToFind);
    pos = transform->LocalPosition();
}

void SuspensionSaverPositions::Load(const Node& root) {
    transform = FindGroup(root, pathToFind);
    transform->SetLocalPosition(pos);
}

void SuspensionRuntimeSaver::FindSuspension() {
    // Cleared first, so repeated saves don't pile up duplicate groups. The paths are also the keys
    // in the saved text, so renaming a node in the rig means changing them here too.
    positions.clear();
    for (const char* path : {"WheelColliders/FRONT_SUSPENSION", "WheelColliders/FRONT_SUSPENSION/LEFT",
                             "WheelColliders/FRONT_SUSPENSION/RIGHT", "WheelColliders/BACK_SUSPENSION",
                             "WheelColliders/BACK_SUSPENSION/suspension_back/LEFT",
                             "WheelColliders/BACK_SUSPENSION/suspension_back/RIGHT"})
        positions.push_back({.pathToFind = path});
}

void SuspensionRuntimeSaver::Save() {
    const std::string text = SaveText();
    SetClipboardText(text);
    LogInfo("Сохранено в буфер обмена: {}", text);
}

void SuspensionRuntimeSaver::Load() {
    const std::string text = ClipboardText();
    LogInfo("Paste from clipboard: {}", text);
    LoadText(text);
}

std::string SuspensionRuntimeSaver::SaveText() {
    FindSuspension();
    for (SuspensionSaverPositions& group : positions)
        group.SavePosition(GetNode());
    return ToJsonText(positions);
}

void SuspensionRuntimeSaver::LoadText(std::string_view text) {
    if (text.empty())
        return LogError("Буфер обмена пуст или не содержит JSON данных.");
    // Parsed into a local list, so text that fails to parse leaves `positions` as it was.
    std::vector<SuspensionSaverPositions> loaded;
    try {
        loaded = FromJsonText<std::vector<SuspensionSaverPositions>>(text);
    } catch (const JsonError&) {
        return LogError("Ошибка при десериализации JSON.");
    }
    positions = std::move(loaded);
    // The paths come from the text, not from `FindSuspension`. One that this car lacks throws out
    // of the loop, with the groups before it already moved.
    for (SuspensionSaverPositions& group : positions)
        group.Load(GetNode());
    LogInfo("Загружено из буфера обмена: {}", text);
}

// All the values are local to each node's parent, so both sides take the same numbers and the
// order of the steps doesn't matter.
void SuspensionRuntimeSaver::ResetPositionsRimParrent() {
    Node& backAxle = FindGroup(GetNode(), "WheelColliders/BACK_SUSPENSION/suspension_back");
    backAxle.SetLocalPosition({});
    backAxle.SetLocalEulerAngles({-90, 0, -180});
    for (const char* rim : {"WheelColliders/BACK_SUSPENSION/suspension_back/LEFT/RimParrent",
                            "WheelColliders/BACK_SUSPENSION/suspension_back/RIGHT/RimParrent"})
        FindGroup(GetNode(), rim).SetLocalPosition({0, 0.165f, -0.4f});
    for (const char* rim : {"WheelColliders/FRONT_SUSPENSION/LEFT/Suspension/RimParrent",
                            "WheelColliders/FRONT_SUSPENSION/RIGHT/Suspension/RimParrent"})
        FindGroup(GetNode(), rim).SetLocalPosition({0, 0.4f, 0.58f});
}

MirrorTransforms::MirrorTransforms(const Node& root, std::string_view current, std::string_view target)
    : currentTransform(root.FindDescendant(current)), targetTransform(root.FindDescendant(target)) {}

// The first name of each pair is the node that moves, and the second is the one it is read from.
// Each call appends, so a second call would list the pairs twice.
void SymmetrizeBackUpSuspension::AddMirrorTransforms() {
    mirrors.emplace_back(GetNode(), "CenterFrameLeftTarget", "CenterFrameRightTarget");
    mirrors.emplace_back(GetNode(), "DownLeftFrameTarget", "DownRightFrameTarget");
    mirrors.emplace_back(GetNode(), "upSuspensionLeft", "upSuspensionRight");
}

void SymmetrizeBackUpSuspension::SetMirrorPosition() {
    if (mirrors.empty())
        AddMirrorTransforms();
    // Flips about the world's origin, not the car's: with only `mirrorX`, a right joint at (0.8,
    // 0.3, -1.2) puts the left one at (-0.8, 0.3, -1.2). The car's middle plane therefore has to
    // lie on world x = 0 for the sides to match.
    const Vec3 mirror(mirrorX ? -1 : 1, mirrorY ? -1 : 1, mirrorZ ? -1 : 1);
    for (const auto& [current, target] : mirrors)
        current->SetPosition(target->Position() * mirror);
}

} // namespace game
