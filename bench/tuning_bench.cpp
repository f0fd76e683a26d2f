/*
 * Times tuning at three levels: the whole game driven by script lines against a local server,
 * single edits on a car in a bare scene, and one pricing request to the server. The garage test
 * measures just the way into the tuning screen. The edit tests share Studio, which holds the loop,
 * scene, ground and car; each of their iterations makes one edit and then runs one frame.
 */
#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "game/app/startup/launch.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "server/server.h"
#include "support/http_connection.h"
#include "support/test_ground.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

void Play(driver::Driver& player, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        driver::Command::Execute(player, driver::Line::Parse(line));
}

/// From the garage's Tuning button to the tuning screen over the car in the studio, and back for the next round.
void EnterTuningFromTheGarage(benchmark::State& state) {
    // The order of these objects matters: the launch needs the server's address, and on the way
    // out the game goes first, then the server, then the folder.
    const engine::TemporaryFolder folder;
    const server::Server server({.dataFolder = folder.path / "server"});
    const Launch launch({.dataFolder = folder.path, .serverUrl = server.Url(), .offscreen = true});
    engine::Renderer::Get().drawing = false;
    driver::Driver player;
    Play(player, {"include sign-in", "include first-car"});
    for (auto _ : state) {
        const auto start = Clock::now();
        Play(player, {"click \"Tuning\"", "expect \"Back to garage\""});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Outside the timed span. The next round clicks Tuning, so it must begin in the garage
        // again.
        Play(player, {"click \"Back to garage\"", "expect-state Garage", "expect \"Drive\""});
    }
}
BENCHMARK(EnterTuningFromTheGarage)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Studio {
    // The body of a destructor runs before the members go, so tasks and nodes end while the loop,
    // the scenes and the ground still exist.
    ~Studio() {
        loop.AbandonTasks();
        scenes.Clear();
    }

    MainLoop loop;
    SceneTree scenes;
    testing_support::TestGround ground;
    // Refers to a car that ground makes, so it must stand after ground.
    CarSettings& car = ground.SpawnStock("Bellwether");
};

/// One edit as the paint screen makes it, and the frame that shows it.
void ApplyPaintChange(benchmark::State& state) {
    Studio studio;
    const auto body = studio.car.vehicleTuner->MaterialSlotsTuner()->GetSlotToEdit(MaterialSlot::BODY);
    int step = 0;
    for (auto _ : state) {
        // Red runs through 0.01, 0.02 up to 0.99, then 0, so no edit repeats the colour before it.
        body->SetColor(Color(static_cast<float>(++step % 100) / 100, 0.2f, 0.4f));
        studio.loop.RunFrame(Time::step);
    }
}
BENCHMARK(ApplyPaintChange)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly()->UseRealTime();

/// A visor put on and taken off, as the body-parts screen does it, and the frame that shows it.
void SwapBodyPart(benchmark::State& state) {
    Studio studio;
    BodyPartsTuner& parts = studio.car.vehicleTuner->bodyPartsTuner;
    const int visors = static_cast<int>(studio.car.visors.size());
    int step = 0;
    for (auto _ : state) {
        // With three visors the steps give 0, 1, 2, -1 and then 0 again, where -1 takes the visor
        // off.
        parts.ChangeVisor(++step % (visors + 1) - 1);
        studio.loop.RunFrame(Time::step);
    }
}
BENCHMARK(SwapBodyPart)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly()->UseRealTime();

/// The server prices a cart of 30 lines and signs it, for a car that the player owns.
void PriceCartOf30Lines(benchmark::State& state) {
    using testing_support::HttpConnection;
    const engine::TemporaryFolder folder;
    const server::Server server({.dataFolder = folder.path / "server"});
    HttpConnection connection(server.Url());
    const std::string token =
        connection.Exchange(HttpConnection::Request("POST", "login/with/deviceid", "", "\"bench\"")).newToken;
    const std::string vin = "Bellwether_" + engine::NewGuid();
    const std::string purchase = fmt::format(
        R"({{"transaction":{{"sourceWallet":"Me","targetWallet":"Game.Shop.Autodealer","amount":{{"MONEY":22000}}}},)"
        R"("data":{{"carID":"Bellwether","VIN":"{}","tuning":{{}}}}}})",
        vin);
    if (connection.Exchange(HttpConnection::Request("POST", "vehicles/buy", token, purchase)).body != "true")
        return state.SkipWithError("the car could not be bought");
    std::string lines;
    // Ids run from 1 to 6, so each comes five times. The comma goes before each line but the
    // first, which keeps the array valid JSON.
    for (int i = 0; i < 30; ++i)
        lines += fmt::format(R"({}{{"id":{},"pid":"","name":"Line","price":{{}}}})", i ? "," : "", 1 + i % 6);
    const std::string cart = fmt::format(R"({{"id":"","vin":"{}","products":[{}],"sign":""}})", vin, lines);
    for (auto _ : state)
        if (connection.Exchange(HttpConnection::Request("POST", "shop/cart/calculate", token, cart)).status != 200)
            return state.SkipWithError("pricing failed");
}
BENCHMARK(PriceCartOf30Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
