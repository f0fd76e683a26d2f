#include "game/vehicle/rig/rig_tools.h"

#include "engine/base/log.h"

namespace game {
namespace {

const std::string front = "WheelColliders/FRONT_SUSPENSION";
const std::string back = "WheelColliders/BACK_SUSPENSION";
const std::string backAxle = back + "/suspension_back";

} // namespace

std::string SuspensionRuntimeSaver::Save(const Node& car) {
    std::vector<SuspensionSaverPositions> positions;
    for (const std::string& path :
         {front, front + "/LEFT", front + "/RIGHT", back, backAxle + "/LEFT", backAxle + "/RIGHT"})
        positions.push_back({path, car.Find(path)->LocalPosition()});
    return ToJsonText(positions);
}

void SuspensionRuntimeSaver::Load(const Node& car, std::string_view text) {
    if (text.empty())
        return LogError("Буфер обмена пуст или не содержит JSON данных.");
    try {
        for (const auto& [path, position] : FromJsonText<std::vector<SuspensionSaverPositions>>(text))
            car.Find(path)->SetLocalPosition(position);
    } catch (const JsonError&) {
        LogError("Ошибка при десериализации JSON.");
    }
}

void SuspensionRuntimeSaver::ResetPositionsRimParrent(const Node& car) {
    car.Find(backAxle)->SetLocalPosition({});
    car.Find(backAxle)->SetLocalEulerAngles({-90, 0, -180});
    for (const char* side : {"/LEFT", "/RIGHT"}) {
        car.Find(backAxle + side + "/RimParrent")->SetLocalPosition({0, 0.165f, -0.4f});
        car.Find(front + side + "/Suspension/RimParrent")->SetLocalPosition({0, 0.4f, 0.58f});
    }
}

void SymmetrizeBackUpSuspension(const Node& rig, Vec3 mirror) {
    for (const auto& [left, right] : {std::pair("CenterFrameLeftTarget", "CenterFrameRightTarget"),
                                      {"DownLeftFrameTarget", "DownRightFrameTarget"},
                                      {"upSuspensionLeft", "upSuspensionRight"}})
        rig.FindDescendant(left)->SetPosition(rig.FindDescendant(right)->Position() * mirror);
}

} // namespace game
