/*
 * Checks the help side of the game: pictures loaded from the web and cached on disk, the support
 * mail, the ban text and the check of car names. The picture tests run a whole application in a
 * temporary folder against a small local server, which counts its requests to tell a download from
 * a cached copy. Many cases feed in addresses and ids with paths in them and then look at which
 * files were written or read.
 */
#include "engine/async/background.h"
#include "engine/platform/application.h"
#include "game/api/session/auth_provider_device_id_service.h"
#include "game/social/pictures/www_texture_loader.h"
#include "game/social/support/ban_window.h"
#include "game/social/support/input_checks.h"
#include "game/social/support/support_dialogs.h"
#include "support/scripted_server.h"

#include <gmock/gmock.h>

#include <atomic>

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing_support::ScriptedServer;

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

class Support : public testing::Test {
protected:
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Background work is finished before each frame, so its result is ready when the frame
            // runs and the tests do not depend on timing.
            Background::Get().WaitUntilFinished(60);
            application.RunFrame(Time::step);
        }
    }

    /// The colour of the picture that a load handed over once it has ended; none when it handed nothing.
    std::optional<Color> Load(const std::string& url) {
        std::optional<Color> seen;
        const Ref<WWWTextureLoader> loader = WWWTextureLoader::Create();
        loader->LoadImageByUrl(url, [&seen](std::shared_ptr<Texture> picture) { seen = picture->Read().Get(0, 0); });
        // The reference turns false once the loader is destroyed, which ends the wait. The limit
        // of 600 frames keeps a stuck request from hanging the test.
        for (int frame = 0; frame < 600 && loader; ++frame)
            RunFrames();
        EXPECT_FALSE(loader) << "a loader goes when its request has ended";
        return seen;
    }

    static std::string Png(Color color) {
        const Bytes file = Image({2, 2}, color).ToPng();
        return std::string(AsText(file));
    }

    // Declared before the application, which keeps its data here and so has to be destroyed first.
    const TemporaryFolder folder;
    Application application{{.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path}};
    // Stands above the server, whose handler counts on it for as long as the server lives.
    std::atomic<int> requests = 0;
    const ScriptedServer pictures{[this](const std::string& request) {
        ++requests;
        // Cuts the path out of the request line: in "GET /red/face.png HTTP/1.1" it starts at 4
        // and the next blank is at 17, which leaves 13 characters.
        const std::string path = request.substr(4, request.find(' ', 4) - 4);
        std::string reply = ScriptedServer::Reply(404, "");
        if (path.ends_with("/face.png"))
            reply = ScriptedServer::Reply(200, Png(path.starts_with("/red/") ? red : blue));
        return reply;
    }};
};

TEST_F(Support, PicturesAreCachedByTheWholeAddressAndNoAddressChoosesAFile) {
    EXPECT_EQ(Load(pictures.Address() + "/red/face.png"), red);
    EXPECT_EQ(Load(pictures.Address() + "/blue/face.png"), blue) << "the same last segment is not shared";
    EXPECT_EQ(requests, 2);

    EXPECT_EQ(Load(pictures.Address() + "/red/face.png"), red);
    EXPECT_EQ(requests, 2) << "the second request for an address is served from disk";

    // Only the address that ends in /face.png gets a picture. The others are answered with 404 and
    // must leave no file.
    for (const std::string hostile : {"/..%2F..%2Fsettings.json", "/../../face.png", "/", "/missing.png"})
        Load(pictures.Address() + hostile);
    EXPECT_EQ(Load(pictures.Address() + "/missing.png"), std::nullopt) << "a failed download calls nobody";

    int cached = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
        // The device id lies in the same data folder but is no cached picture.
        if (!entry.is_regular_file() || entry.path().filename() == "device_id")
            continue;
        // A relative path that starts with ".." lies outside the cache folder, and an empty one
        // means that no relative path exists.
        const Path relative = entry.path().lexically_relative(WWWTextureLoader::CacheFolder());
        EXPECT_FALSE(relative.empty() || *relative.begin() == "..") << entry.path();
        ++cached;
    }
    EXPECT_EQ(cached, 3) << "two faces and the one that climbed out of its address, each under its own name";
}

TEST_F(Support, APictureThatCannotBeKeptStillArrives) {
    // A folder takes the very name that the picture would be stored under, so writing the file
    // fails.
    create_directories(WWWTextureLoader::CacheFolder() /
                       WWWTextureLoader::NameFileByUrl(pictures.Address() + "/red/face.png"));
    EXPECT_EQ(Load(pictures.Address() + "/red/face.png"), red);
}

TEST_F(Support, AnIdWithAPathInItReadsNoPictureThatLiesWhereThePathLeads) {
    const Path cache = WWWTextureLoader::CacheFolder();
    create_directories(cache);
    const Bytes picture = Image({2, 2}, red).ToPng();
    for (const Path& file :
         {cache / "face", cache / "face.png", cache.parent_path() / "face.png", folder.path / "face"})
        WriteFile(file, picture, FileKind::Replaceable);
    // Even the plain id "face" finds nothing, although files of that name lie in the cache: an id
    // is not used as a file name as it stands.
    for (const char* id : {"face", "face.png", "../face", "../face.png", "../../face", "/etc/passwd"})
        EXPECT_FALSE(WWWTextureLoader::LoadLocalTextureBySocialID(id)) << id;
}

TEST_F(Support, TheSupportMailIsEscapedAndCarriesNoDeviceId) {
    EXPECT_EQ(SendEmailDialog::MyEscapeURL("a+b c\nd"), "a%2Bb%20c%0Ad");

    const std::string address = SendEmailDialog::MailAddress();
    EXPECT_THAT(address, testing::StartsWith("mailto:support@curbhop.example?subject=Support%20%3A%20Curbhop&body="));
    EXPECT_THAT(address, Not(testing::ContainsRegex("[ \n+]")));
    EXPECT_THAT(address, HasSubstr("%0A%20DeviceID%20%3A%20" + DeviceIDDigest() + "%2C"));

    // Trimmed, because a line break at the end would keep the search from ever matching. The
    // escaped form is searched for too, as the id could hide in it.
    const std::string deviceId(Trim(ReadTextFile(folder.path / "device_id")));
    EXPECT_THAT(address, Not(HasSubstr(deviceId)));
    EXPECT_THAT(address, Not(HasSubstr(SendEmailDialog::MyEscapeURL(deviceId))));
}

TEST(SupportTexts, TheBanSaysDaysHoursAndMinutesThatAreNotZero) {
    // In the first case the hours are zero and left out, and the 30 seconds are dropped. Less than
    // a minute therefore gives an empty text.
    const std::pair<std::chrono::seconds, std::string> cases[] = {
        {24h + 5min + 30s, "1 Days 5 Minutes "},
        {59s, ""},
        {3 * 24h + 23h + 59min, "3 Days 23 Hours 59 Minutes "},
        {2h, "2 Hours "},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(BanWindow::TimeUntilUnblock(time), text) << time.count();
}

TEST(SupportTexts, ACarNameIsLatinLettersDigitsAndBlanks) {
    // Blanks alone are enough for a name, but an empty one is refused below.
    for (const std::string name : {"Low Rider 64", "   ", "abcXYZ"})
        EXPECT_TRUE(ValidateVehicleNameWidget::Fits(name)) << name;
    for (const std::string name : {"", "low-rider", "low_rider", "caf\u00e9", "a/b"})
        EXPECT_FALSE(ValidateVehicleNameWidget::Fits(name)) << name;
}

} // namespace
} // namespace game
