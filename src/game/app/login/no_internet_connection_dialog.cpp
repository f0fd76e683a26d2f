/*
 * Shows that the connection is lost and asks every ten seconds whether the server is back, then
 * shows the good news for three seconds and closes. A single routine does this, and `checking`
 * holds it so that reopening the dialog can tell whether to keep it or start afresh.
 */
#include "game/app/login/no_internet_connection_dialog.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/status/server_health_check_service.h"

namespace game {
namespace {

// In real seconds, because the connection may also drop while the game is paused.
constexpr double checkInterval = 10;
constexpr double goodNewsShownFor = 3;

} // namespace

void NoInternetConnectionDialog::OnOpen(std::string message) {
    messageText->SetText(std::move(message));
    // If the good news came at 20 s and a new error at 21 s, the old routine would still close the
    // dialog at 23 s. The test must come before the panels are switched below.
    if (layoutConnected->IsActive())
        checking.Stop(); // it was about to close
    ShowLayoutConnected(false);
    // A check already under way goes on, so repeated errors neither pile up routines nor delay the
    // next attempt.
    if (checking.IsDone())
        checking = StartRoutine(CheckInternetAndServerAvailability());
}

Task<> NoInternetConnectionDialog::CheckInternetAndServerAvailability() {
    // The wait comes first, so the dialog stays for at least 10 + 3 = 13 seconds.
    do
        co_await DelayUnscaled(checkInterval);
    while (!co_await IsServerAvailable());

    ShowLayoutConnected(true);
    co_await DelayUnscaled(goodNewsShownFor);
    Close();
}

Task<bool> NoInternetConnectionDialog::IsServerAvailable() {
    if (!IsNetworkReachable()) {
        LogWarning("Internet is not available.");
        co_return false;
    }
    LogInfo("Internet is available.");
    co_return co_await Services::Get<ServerHealthCheckService>()->IsAvailable();
}

void NoInternetConnectionDialog::ShowLayoutConnected(bool connected) {
    layoutConnected->SetActive(connected);
    layoutNoConnection->SetActive(!connected);
}

} // namespace game
