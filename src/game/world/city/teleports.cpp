/*
 * Supplies the spawn points of a location and picks among them. Load turns a location name into an
 * address and calls the function listed for it, which builds a new set; the city's set comes from
 * the baked layout. The pickers go through At, so an empty set ends in an error. The scene
 * component copies a set into child nodes and writes their poses back.
 */
#include "game/world/city/teleports.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/world/city/city_layout.h"

#include <map>

namespace game {
namespace {

constexpr std::string_view resourceFolder = "Scriptable/Teleports";

std::shared_ptr<const TeleportsScriptable> CityTeleports() {
    auto city = std::make_shared<TeleportsScriptable>();
    for (const Vec3 point : CityLayout::Get().spawnPoints)
        city->teleports.push_back({.position = point});
    return city;
}

/// What the game ships, by address. A name is looked up here and never reaches the file system.
const std::map<std::string, std::shared_ptr<const TeleportsScriptable> (*)(), std::less<>> shipped{
    {"Scriptable/TeleportsCity", &CityTeleports},
};

// Tests for an empty set before it uses the index, so the callers need no check of their own; for
// a set that is not empty, they must keep the index in range.
const PositionAndRotation& At(const TeleportsScriptable& set, size_t index) {
    if (set.teleports.empty())
        throw Error("This place has no spawn points");
    return set.teleports[index];
}

} // namespace

std::shared_ptr<const TeleportsScriptable> TeleportsScriptable::Load(std::string_view location) {
    // Only letters, digits and underscores pass: "City" becomes "Scriptable/TeleportsCity", while
    // "../City" is turned down before the lookup. The cast is needed because isalnum is undefined
    // for negative char values.
    const bool plainName = !location.empty() && std::ranges::all_of(location, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    const auto found = plainName ? shipped.find(fmt::format("{}{}", resourceFolder, location)) : shipped.end();
    if (found == shipped.end()) {
        LogWarning("No spawn points for the location \"{}\"", location);
        return nullptr;
    }
    return found->second();
}

Vec3 TeleportsScriptable::GetRandomPosition() const {
    return At(*this, Random::Shared().Range(0, static_cast<int>(teleports.size()))).position;
}

Vec3 TeleportsScriptable::GetPositionAt(int playersCount) const {
    LogInfo("teleports  count  {}", teleports.size());
    // At least 1, so that an empty set reaches the error in At and not a division by zero.
    const int count = std::max<int>(1, static_cast<int>(teleports.size()));
    // Wraps round in both directions: with 5 points, 7 gives 2, and -1 gives 4, where a plain
    // remainder would stay at -1.
    const int index = (playersCount % count + count) % count;
    LogInfo("random teleport  : {}", index);
    return At(*this, index).position;
}

void TeleportsCreatorSceneComponent::LoadTeleports() {
    for (int i = 0; const PositionAndRotation& point : config->teleports) {
        Node& mark = GetNode().AddChild(std::to_string(i++));
        mark.SetPosition(point.position);
        mark.SetEulerAngles(point.rotation);
    }
}

void TeleportsCreatorSceneComponent::SaveTeleports() {
    if (!config) {
        LogInfo("Add teleports file to save ");
        return;
    }
    // The children replace the whole set, in their order under this node. Every child counts, also
    // one that LoadTeleports did not make.
    config->teleports.clear();
    for (const Ref<Node>& mark : GetNode().Children())
        config->teleports.push_back({mark->Position(), mark->EulerAngles()});
}

} // namespace game
