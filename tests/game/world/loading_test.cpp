#include "engine/scene/scene_tree.h"
#include "game/world/loading/content_preloader.h"
#include "game/world/loading/scene_factory.h"
#include "support/scene_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Writes down what is loaded and unloaded.
class SceneLog final : public ISceneManager {
public:
    // Keeps a reference to the log, so the log must outlive each action it hands out.
    class Unloader final : public ISceneUnloadAction {
    public:
        Unloader(SceneLog& log, std::string name) : log(log), name(std::move(name)) {}
        // Not a coroutine, so the line is in the log before the caller gets the task, whether or
        // not it awaits it.
        Task<> Unload() override {
            log.calls.push_back("unload " + name);
            return {};
        }

    private:
        SceneLog& log;
        std::string name;
    };

    Task<std::shared_ptr<ISceneUnloadAction>> Load(std::string sceneName) override {
        return Load(sceneName, LoadMode::Single);
    }
    Task<std::shared_ptr<ISceneUnloadAction>> Load(std::string sceneName, LoadMode mode) override {
        // "load" stands for replacing what is there and "add" for loading beside it, which lets
        // the expected lists tell the two modes apart.
        calls.push_back((mode == LoadMode::Single ? "load " : "add ") + sceneName);
        co_return std::make_shared<Unloader>(*this, sceneName);
    }

    std::vector<std::string> calls;
};

class SceneFactoryTest : public testing_support::SceneTest {
protected:
    std::shared_ptr<SceneLog> scenes = std::make_shared<SceneLog>();
    std::shared_ptr<SceneFactory> factory = std::make_shared<SceneFactory>(scenes);
};

TEST_F(SceneFactoryTest, UnloadsWhatItLoadedInTurnAndParksBetweenWorlds) {
    // With nothing loaded there is nothing to unload, yet the transition scene is loaded all the
    // same.
    Await(factory->UnloadAll());
    EXPECT_THAT(scenes->calls, ElementsAre("load TRANSITION_SCENE"));

    scenes->calls.clear();
    Await(factory->CreateFreeridePlayingsScene());
    EXPECT_TRUE(factory->HoldsFreeride() && factory->HoldsCity());
    Await(factory->UnloadAll());
    // The second call finds nothing left to unload. It adds only another load of the transition
    // scene, hence the two at the end of the list.
    Await(factory->UnloadAll());
    // The city was added last and is unloaded first, before the scene that holds it.
    EXPECT_THAT(scenes->calls, ElementsAre("load FreerideHolder", "add City", "unload City", "unload FreerideHolder",
                                           "load TRANSITION_SCENE", "load TRANSITION_SCENE"));
}

TEST_F(SceneFactoryTest, AMultiplayerRoomHasTheCityOnlyWhenItsLocationNamesIt) {
    Await(factory->CreateFreerideMultiplayerScene());
    // The name is matched with its case, so "city" loads nothing and the log below has no "add
    // City".
    Await(factory->LoadCity("city"));
    EXPECT_FALSE(factory->HoldsCity());
    Await(factory->UnloadAll());
    EXPECT_THAT(scenes->calls, ElementsAre("load FreerideHolder", "unload FreerideHolder", "load TRANSITION_SCENE"));

    // The same factory is used again after UnloadAll, so this also shows that it can start over.
    Await(factory->CreateFreerideMultiplayerScene());
    Await(factory->LoadCity("City"));
    EXPECT_TRUE(factory->HoldsCity());
}

/// A download that goes as far as the test says.
class ScriptedDownload final : public IContentDownload {
public:
    float PercentComplete() const override { return percent; }
    Status GetStatus() const override { return status; }
    std::string Failure() const override { return "no network"; }

    // A fraction from 0 to 1 despite its name: 0.5 is shown as "50%".
    float percent = 0;
    Status status = Status::Pending;
};

// Builds a preloader with the least it needs: two windows, a progress bar, a text and a download.
// The test and the preloader share the same download object, so a change made in a test is seen in
// the next frame.
class ContentPreloaderTest : public testing_support::SceneTest {
protected:
    ContentPreloaderTest() {
        Node::Create("Preloader", {}, [this](Node& root) {
            preloader = root.AddComponent<ContentPreloader>();
            // Made before the bar and the text, which are attached to this node.
            preloader->downloadingScreen = root.AddChild("Downloading");
            preloader->downloadingErrorWindow = root.AddChild("Error");
            preloader->loadProgresImage = preloader->downloadingScreen->AddComponent<UiImage>();
            preloader->percentageText = preloader->downloadingScreen->AddChild("Percent").AddComponent<UiText>();
            preloader->downloadHandle = download;
        });
        // One frame passes before the test body, while the download is still pending at 0.
        RunFrames();
    }

    std::string Shown() const { return preloader->percentageText->GetText(); }

    std::shared_ptr<ScriptedDownload> download = std::make_shared<ScriptedDownload>();
    Ref<ContentPreloader> preloader;
};

TEST_F(ContentPreloaderTest, ShowsProgressInSteps) {
    const auto showAfter = [&](float percent) {
        download->percent = percent;
        RunFrames();
        return Shown();
    };
    // Nothing is written at 0. From the 50% shown, an advance of 0.02 leaves the text alone and
    // one of 0.03 changes it, so small steps do not rewrite it each frame.
    EXPECT_EQ(showAfter(0), "");
    EXPECT_EQ(showAfter(0.5f), "50%");
    EXPECT_EQ(showAfter(0.52f), "50%");
    EXPECT_EQ(showAfter(0.53f), "53%");
    EXPECT_FLOAT_EQ(preloader->loadProgresImage->fillAmount, 0.53f);

    download->status = IContentDownload::Status::Succeeded;
    RunFrames();
    // Success closes the download window and leaves the error window shut.
    EXPECT_FALSE(preloader->downloadingScreen->IsActive());
    EXPECT_FALSE(preloader->downloadingErrorWindow->IsActive());
    EXPECT_LOGGED("bundles loading completed");
}

TEST_F(ContentPreloaderTest, AFailedDownloadLeavesTheErrorWindowUp) {
    download->status = IContentDownload::Status::Failed;
    RunFrames();
    EXPECT_TRUE(preloader->downloadingErrorWindow->IsActive());
    EXPECT_FALSE(preloader->downloadingScreen->IsActive());
    // The text comes from the download's Failure(), so the cause reaches the log.
    EXPECT_LOGGED_ERROR("no network");
    // The message of success must not appear as well, or a failure could pass for a finished load.
    EXPECT_EQ(testing_support::LogWatch::Current().Count("bundles loading completed"), 0);
}

} // namespace
} // namespace game
