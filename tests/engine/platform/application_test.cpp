/*
 * Starts a real offscreen application and checks the pure rules for window places and openable
 * addresses beside it. The first test runs the whole life of an application for each signal: it is
 * built, gains focus, is told to quit and is destroyed, and then the settings it left on disk are
 * read back. The other two call functions with a table of inputs and need no window.
 */
#include "engine/async/waits.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "support/matchers.h"

#include <csignal>

namespace engine {
namespace {

TEST(Applications, QuitAfterTheFrameOnASignalAndSaveTheirSettings) {
    const TemporaryFolder folder;
    for (const int signal : {SIGINT, SIGTERM}) {
        // Declared outside the inner block because the handlers still write to it while the
        // application lives, and it is checked after the application is gone.
        std::vector<std::string> story;
        {
            std::signal(signal, SIG_DFL); // a test run in the background inherits it ignored
            Application application({.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path});
            application.onFocusChanged.Subscribe([&] { story.push_back("focus"); });
            application.onQuitting.Subscribe([&] {
                story.push_back("quitting");
                StoredSettings::Get().SetInt("signal", signal);
            });
            // The signal has to arrive while Run is looping, so it is raised 0.05 seconds in. With
            // the default handling restored above, it would end the test process if the
            // application did not catch it.
            CallAfter(0.05, [signal] { std::raise(signal); });
            application.Run();
        }
        EXPECT_THAT(story, testing::ElementsAre("focus", "quitting"));
        // Read from the file by a second StoredSettings, so the value must have reached the disk,
        // including what was set as late as onQuitting.
        EXPECT_EQ(StoredSettings(folder.path / "settings.json").GetInt("signal"), signal);
    }
}

TEST(Windows, OpenWhollyOnTheUsableAreaOfADisplay) {
    // Each area is a position and a size. The last one starts 32 below the top, so its bottom edge
    // is at 32 + 1048 = 1080.
    const DesktopArea small{{0, 0}, {1024, 600}}, wide{{1024, 0}, {2560, 1080}}, belowAPanel{{0, 32}, {1920, 1048}};
    const auto place = [](IVec2 position, IVec2 size, bool fullScreen = false) {
        return WindowPlace{{position, size}, false, fullScreen};
    };
    struct Case {
        const char* story;
        std::optional<WindowPlace> remembered;
        std::vector<DesktopArea> displays;
        WindowPlace expected;
    };
    // A window is shrunk to its display first and then moved inside it. Off the right edge, x
    // becomes 1920 - 1280 = 640 and y becomes 1080 - 720 = 360. On the display that is gone, 1024
    // - 800 = 224 and 600 - 500 = 100.
    const Case cases[] = {
        {"a first start fills the main display", std::nullopt, {small, wide}, {small}},
        {"a first start on 4K fills it too", std::nullopt, {{{0, 0}, {3840, 2160}}}, place({0, 0}, {3840, 2160})},
        {"what fits stays",
         place({1500, 100}, {1600, 900}, true),
         {small, wide},
         place({1500, 100}, {1600, 900}, true)},
        {"too large shrinks to the display", place({100, 50}, {1280, 720}), {small}, {small}},
        {"below the panel, not under it", place({10, 0}, {1280, 720}), {belowAPanel}, place({10, 32}, {1280, 720})},
        {"off the right edge comes back",
         place({1000, 500}, {1280, 720}),
         {belowAPanel},
         place({640, 360}, {1280, 720})},
        {"on a display that is gone, the main one",
         place({5000, 300}, {800, 500}),
         {small},
         place({224, 100}, {800, 500})},
        {"never below the smallest size", place({0, 0}, {200, 100}), {small}, place({0, 0}, {640, 360})},
    };
    for (const Case& each : cases)
        EXPECT_EQ(WindowPlace::Fit(each.remembered, each.displays), each.expected) << each.story;

    // A display left of the main one gives negative positions, so these must survive the text form
    // too, along with both flags.
    WindowPlace kept = place({-1920, 40}, {1600, 900}, true);
    kept.maximized = true;
    EXPECT_EQ(FromJsonText<WindowPlace>(ToJsonText(kept)), kept);
}

TEST(Devices, OpenOnlyWebAndMailAddresses) {
    for (const char* address : {"https://example.org/a?b=c&d", "HTTP://example.org", "mailto:help@example.org"})
        EXPECT_TRUE(IsOpenableAddress(address)) << address;
    // Refused are other schemes, something that reads as a command line option, white space within
    // or at the end, and a scheme with nothing after it.
    for (const char* address :
         {"file:///etc/passwd", "javascript:x", "--help", "https://a b", "https://a\n", "https://"})
        EXPECT_FALSE(IsOpenableAddress(address)) << address;
}

} // namespace
} // namespace engine
