#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/prelude.h"

namespace game {

/// Content fetched by itself in the background, which can be asked how far it has come.
class IContentDownload {
public:
    enum class Status { Pending, Succeeded, Failed };

    virtual ~IContentDownload() = default;
    virtual float PercentComplete() const = 0; ///< 0 to 1
    virtual Status GetStatus() const = 0;
    virtual std::string Failure() const = 0;
};

/// Fetches what the content under a label needs, when its scene starts, and shows how far it has come. A failure
/// leaves the error window up.
class ContentPreloader final : public Component {
public:
    /// The content of that label; an unknown one fails at once.
    static std::shared_ptr<IContentDownload> StartDownload(std::string_view label);

    bool isLocalForDebug = false; ///< the screens go before the download starts
    Ref<Node> downloadingErrorWindow;
    Ref<Node> downloadingScreen;
    Ref<UiImage> loadProgresImage;
    Ref<UiText> percentageText;
    /// Set beforehand, it is the one followed.
    std::shared_ptr<IContentDownload> downloadHandle;
    static constexpr char preloadLabel[] = "preload";

private:
    void Start() override { Run(); }
    Task<> Run();
    void HideScreens() const;
};

} // namespace game
