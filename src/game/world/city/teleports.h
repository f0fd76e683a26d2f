#pragma once

#include "engine/base/json/record.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// One spawn point. Cars are put on its position only: they always start along +Z.
struct PositionAndRotation {
    Vec3 position;
    Vec3 rotation; ///< Euler angles

    std::pair<Vec3, Vec3> GetPostionAndRotation() const { return {position, rotation}; }

    void Describe(Fields& fields) {
        fields("position", position);
        fields("rotation", rotation);
    }
};

/// The spawn points of one location, in the order in which they were laid out.
class TeleportsScriptable {
public:
    /// Those of a location that the game has, by its scene name. Anything else, also a name that a room was given
    /// by another player, gives none.
    static std::shared_ptr<const TeleportsScriptable> Load(std::string_view location);

    Vec3 GetRandomPosition() const;
    /// Players that join one after another are spread over the points by their count.
    Vec3 GetPositionAt(int playersCount) const;

    std::vector<PositionAndRotation> teleports;
};

/// Lays out the points of a set as child nodes, to be moved about, and reads them back.
class TeleportsCreatorSceneComponent final : public Component {
public:
    void SetConfig(std::shared_ptr<TeleportsScriptable> teleports) { config = std::move(teleports); }
    void LoadTeleports();
    void SaveTeleports();

    std::shared_ptr<TeleportsScriptable> config;
    Vec3 carSize{2, 1, 4}; ///< of the box that marks each point
};

} // namespace game
