#pragma once

#include "engine/scene/scene_tree.h"
#include "game/prelude.h"

namespace game {

enum class SkyType { BLUE_SKY, NIGHT, SUNNY, RAINY, ORANGE_SKY, PURPLE_SKY, DARK_NIGHT };
enum class SkyChangerState { NONE, SWITCHING, ACTIVE };

/// On one root of each sky scene: the roots that belong to the sky. Anything else found there was made during the
/// ride, while the sky's scene was the active one.
class SkyChangerSceneObjects final : public Component {
public:
    std::vector<Ref<Node>> sceneObjects;
};

/// The light of the city: day, night or sunrise, each a small scene of its own that is loaded beside the city and
/// made the active scene, so that its light is the world's. One lives with the city.
class SkyChanger final : public Component {
public:
    static inline Ref<SkyChanger> ins;

    /// The sky that the city is to start with.
    Task<bool> OnInit(SkyType citySkyType);
    Task<> OnDeinitialize() { return {}; }

    /// Fails for a sky that the game does not have, which changes nothing.
    Task<> ChangeSky(SkyType skyType);
    Task<> LoadSkySceneAsync(std::string scenePath);
    void SetupDaySky() { ChangeSky(SkyType::BLUE_SKY); }
    void SetupNightSky() { ChangeSky(SkyType::NIGHT); }
    void SetupSunriseSky() { ChangeSky(SkyType::ORANGE_SKY); }
    void EnableNightLayer() const;
    void DisableNightLayer() const;
    static void ChangeSkyChangerState(SkyChangerState state);

    /// The one on show.
    SkyType skyType = SkyType::BLUE_SKY;

private:
    void Awake() override;
    void OnDestroy() override;
    void TransferToMainScene() const;

    Ref<Scene> skyScene;
    Ref<Scene> mainScene;
};

} // namespace game
