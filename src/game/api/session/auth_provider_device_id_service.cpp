#include "game/api/session/auth_provider_device_id_service.h"

#include "engine/base/random.h"
#include "engine/platform/application.h"

namespace game {
namespace {

std::string DeviceID() {
    const Path file = Application::Get().DataFolder() / "device_id";
    if (!exists(file) || Trim(ReadTextFile(file)).empty())
        WriteTextFile(file, NewGuid());
    return std::string(Trim(ReadTextFile(file)));
}

} // namespace

void AuthProviderDeviceIDService::Login(OnSuccess onSuccess, Action onFailed) {
    BeginAttempt(std::move(onSuccess), std::move(onFailed));
    try {
        LoginWithDeviceID(DeviceID());
    } catch (const Error&) {
        ReportError(std::current_exception());
        onLoginFailed();
    }
}

} // namespace game
