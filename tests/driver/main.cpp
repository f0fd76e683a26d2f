/*
 * Plays a script against the game, or against a gallery of controls, with no display, and tells by
 * the exit code how it went. The command line fills a handful of locals, which the callback given
 * to Run reads. That callback seeds the random numbers, builds the driver, then the engine it
 * works on, and hands over to Play, which turns a standard exception into a printed report, a
 * picture and exit code 1.
 */
#include "apps/whole_game.h"
#include "driver/gallery.h"
#include "driver/screen.h"
#include "engine/base/random.h"
#include "engine/base/system/command_line.h"
#include "engine/base/text/text.h"

#include <fstream>

namespace driver {
namespace {

// The count of sides is checked too, since a lone 1280 is both front and back and would pass as
// 1280 by 1280. A side that is no number becomes 0 and fails the test for positive sizes.
IVec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const IVec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x <= 0 || size.y <= 0)
        throw UsageError{"--size takes a width and a height, as in 1280x720"};
    return size;
}

// A body that is not JSON is kept as a JSON string. One that is empty or not valid UTF-8 gives a
// default Json instead.
Json BodyOf(const HttpRequest& request) {
    try {
        return Json::Parse(request.body);
    } catch (const JsonError&) {
        return request.body.empty() || !IsValidUtf8(request.body) ? Json() : Json(request.body);
    }
}

// The subscriber shares ownership of the stream, because it goes on writing after this function
// has returned.
void RecordRequests(const std::string& file) {
    const auto out = std::make_shared<std::ofstream>(file);
    if (!*out)
        throw Error("Cannot write {}", file);
    HttpClient::Get().onExchange.Subscribe([out](const HttpRequest& request, const HttpResponse& response) {
        const size_t path = std::min(request.url.find('/', request.url.find("//") + 2), request.url.size());
        const Json::Members line{{"method", request.method},
                                 {"path", request.url.substr(path)},
                                 {"body", BodyOf(request)},
                                 {"status", response.status}};
        *out << Json(line).Dump() << std::endl;
    });
}

Driver::Device ParseDevice(const std::string& name) {
    if (name.empty())
        return Driver::Device::Either;
    if (name == "keyboard")
        return Driver::Device::Keyboard;
    if (name == "gamepad")
        return Driver::Device::Gamepad;
    throw UsageError{"--device takes keyboard or gamepad"};
}

// The caller still holds the game when an exception is caught here, so the texts and the picture
// show the screen as the failed line left it.
int Play(Driver& driver, const Path& script, const Path& picture) {
    try {
        driver.RunFrames();
        driver.Play(script);
        driver.CheckLog();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\nOn the screen: {}\n", error.what(), fmt::join(VisibleTexts(), " | "));
        SavePicture(picture);
        fmt::print(stderr, "Picture: {}\n", std::filesystem::absolute(picture).string());
        return 1;
    }
}

} // namespace
} // namespace driver

int main(int argc, char** argv) {
    using namespace driver;

    std::string script, dataFolder, requestsFile, notes, device, picture;
    std::string size = "1280x720";
    int seed = 1;
    bool gallery = false;
    bool together = false;
    game::Launch::Options options{.offscreen = true};

    CommandLine commandLine("curbhop-drive", "Plays the game by a script, with no display, as a person would.");
    commandLine.Option("SCRIPT", script, "The lines to play");
    commandLine.Option("--data-dir", dataFolder, "The data folder; an empty one unless given");
    commandLine.Option("--server", options.serverUrl, "The URL of a server to play on, instead of the game's own");
    commandLine.Option("--size", size, "Of the window, as WxH");
    commandLine.Option("--seed", seed, "For the game's random numbers");
    commandLine.Option("--requests", requestsFile, "Gets one JSON line for each call to the server");
    commandLine.Flag("--gallery", gallery, "Opens the gallery of controls instead of the game");
    commandLine.Flag("--together", together, "Another player plays on the same server: lines wait for them");
    commandLine.Option("--notes", notes, "With --together, a folder shared with the others' scripts");
    commandLine.Option("--device", device,
                       "keyboard or gamepad: the one that confirm, back and arrow press, and whose own lines play");
    commandLine.Option("--picture", picture,
                       "Where a failed line leaves a picture; the script's name and -failed.png, here, unless given");

    return commandLine.Run(argc, argv, [&] {
        // Declared before the driver and the game, so that it is destroyed after both.
        const TemporaryFolder emptyFolder;
        options.dataFolder = dataFolder.empty() ? emptyFolder.path : Path(dataFolder);
        options.windowSize = ParseSize(size);
        Random::Shared() = Random(seed);
        SetPrintedLogLevel(LogLevel::Warning);

        Driver driver; // first, so that it hears the errors of the start
        driver.waitsForOthers = together;
        driver.notes = notes;
        driver.device = ParseDevice(device);
        // The script runs/lift.txt gives lift-failed.png in the working folder, since stem drops
        // both folder and extension.
        const Path failurePicture =
            picture.empty() ? Path(Path(script).stem().string() + "-failed.png") : Path(picture);
        // One of the two is filled. They stand outside the branches so that the engine lasts until
        // Play has returned.
        std::optional<Application> bareEngine;
        std::optional<WholeGame> wholeGame;
        if (gallery) {
            bareEngine.emplace(game::Launch::EngineSettings(options));
            OpenGallery();
        } else {
            wholeGame.emplace(options);
        }
        Renderer::Get().drawing = false;
        if (!requestsFile.empty())
            RecordRequests(requestsFile);
        return Play(driver, script, failurePicture);
    });
}
