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
        std::vector<std::string> story;
        {
            std::signal(signal, SIG_DFL); // a test run in the background inherits it ignored
            Application application({.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path});
            application.onFocusChanged.Subscribe([&] { story.push_back("focus"); });
            application.onQuitting.Subscribe([&] {
                story.push_back("quitting");
                StoredSettings::Get().SetInt("signal", signal);
            });
            CallAfter(0.05, [signal] { std::raise(signal); });
            application.Run();
        }
        EXPECT_THAT(story, testing::ElementsAre("focus", "quitting"));
        EXPECT_EQ(StoredSettings(folder.path / "settings.json").GetInt("signal"), signal);
    }
}

TEST(Devices, OpenOnlyWebAndMailAddresses) {
    for (const char* address : {"https://example.org/a?b=c&d", "HTTP://example.org", "mailto:help@example.org"})
        EXPECT_TRUE(IsOpenableAddress(address)) << address;
    for (const char* address :
         {"file:///etc/passwd", "javascript:x", "--help", "https://a b", "https://a\n", "https://"})
        EXPECT_FALSE(IsOpenableAddress(address)) << address;
}

} // namespace
} // namespace engine
