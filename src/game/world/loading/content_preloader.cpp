/*
 * Loads the assets listed under a label and shows the progress on a screen. `StartDownload` turns
 * the label into a list and sets a download going; the component's own task looks at it once a
 * frame, updates the text and the bar, and at the end hides the screens or puts up the error
 * window. The two meet only through the shared handle, which tells the progress, the status and
 * the reason for a failure.
 */
#include "game/world/loading/content_preloader.h"

#include "engine/assets/assets.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

#include <map>

namespace game {
namespace {

struct Content {
    enum class Kind { Model, Data, Texture };

    std::string address;
    // An entry that gives only an address is taken as a model.
    Kind kind = Kind::Model;
};

Task<bool> Load(Content content) {
    switch (content.kind) {
    case Content::Kind::Model: co_return co_await Assets::LoadAsync<Model>(content.address) != nullptr;
    case Content::Kind::Data: co_return co_await Assets::LoadAsync<ModelData>(content.address) != nullptr;
    case Content::Kind::Texture: co_return co_await Assets::LoadAsync<Texture>(content.address) != nullptr;
    }
    co_return false;
}

/// Loads assets one after another into the cache.
class AssetsDownload final : public Object, public IContentDownload {
public:
    explicit AssetsDownload(std::vector<Content> addresses) : addresses(std::move(addresses)) {}

    float PercentComplete() const override {
        // An empty list counts as complete, which also avoids dividing by zero. One of three
        // loaded gives about 0.33, whatever the size of each.
        return addresses.empty() ? 1 : static_cast<float>(loaded) / static_cast<float>(addresses.size());
    }
    Status GetStatus() const override { return status; }
    std::string Failure() const override { return failure; }

    Task<> Run() {
        for (const Content& content : addresses) {
            // The first failure ends the run: the entries after it are not tried, and the count
            // stays where it was.
            if (!co_await Load(content)) {
                failure = fmt::format("{} could not be loaded", content.address);
                status = Status::Failed;
                co_return;
            }
            ++loaded;
        }
        status = Status::Succeeded;
    }

private:
    std::vector<Content> addresses;
    size_t loaded = 0;
    Status status = Status::Pending;
    std::string failure;
};

/// What each label brings in: the city, which is large, before the player asks for it.
const std::map<std::string, std::vector<Content>, std::less<>> labels{
    {ContentPreloader::preloadLabel,
     {{"City/Model"}, {"City/Collision", Content::Kind::Data}, {"City/Map", Content::Kind::Texture}}},
};

} // namespace

std::shared_ptr<IContentDownload> ContentPreloader::StartDownload(std::string_view label) {
    const auto found = labels.find(label);
    // An unknown label becomes a single entry with a made-up address. Its load fails in the usual
    // way, and the failure then names the label.
    auto download = std::make_shared<AssetsDownload>(
        found == labels.end() ? std::vector<Content>{{fmt::format("the label {}", label)}} : found->second);
    // Not awaited, so the caller gets the handle to follow while the loading goes on.
    download->Run();
    return download;
}

Task<> ContentPreloader::Run() {
    if (isLocalForDebug) {
        HideScreens();
        co_await NextFrame();
    }
    if (!downloadHandle)
        downloadHandle = StartDownload(preloadLabel);
    float shown = 0;
    while (downloadHandle->GetStatus() == IContentDownload::Status::Pending) {
        const float percent = downloadHandle->PercentComplete();
        // Shown only when it has grown by more than a twentieth of the last value shown: after
        // 0.40 it must pass 0.42. From 0, any progress counts. Three assets can show 33% and then
        // 67%.
        if (percent > shown * 1.05f) {
            shown = percent;
            const auto whole = static_cast<int>(std::nearbyint(percent * 100));
            LogInfo("progress: {}%", whole);
            percentageText->SetText(fmt::format("{}%", whole));
            loadProgresImage->fillAmount = percent;
        }
        co_await NextFrame();
    }
    if (downloadHandle->GetStatus() == IContentDownload::Status::Failed) {
        downloadingScreen->SetActive(false);
        downloadingErrorWindow->SetActive(true);
        LogError("The content could not be fetched: {}", downloadHandle->Failure());
    } else {
        HideScreens();
        LogInfo("bundles loading completed - loading garage ");
    }
    // With the handle let go, a further run would start a new download instead of following the
    // finished one.
    downloadHandle = nullptr;
}

void ContentPreloader::HideScreens() const {
    downloadingErrorWindow->SetActive(false);
    downloadingScreen->SetActive(false);
}

} // namespace game
