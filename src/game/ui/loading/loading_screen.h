#pragma once

#include "game/core/loading/scene_manager.h"

namespace engine {
class UiText;
}

namespace game {

/// Covers everything while a scene loads. One lives for the whole run.
class LoadingScreen final : public Component, public ISceneLoadingListener {
public:
    /// Hidden at first.
    static LoadingScreen& Create();

    void Show() override { Show("Loading..."); }
    void Show(std::string showingTextWhenLoading);
    void Hide() override { GetNode().SetActive(false); }

    static inline Ref<LoadingScreen> ins;

    Ref<UiText> loadingText;
};

} // namespace game
