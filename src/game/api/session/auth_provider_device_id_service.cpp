/*
 * Signs in with an id kept in a file, which is made when missing or blank, and derives a short
 * digest from the same id.
 */
#include "game/api/session/auth_provider_device_id_service.h"

#include "engine/base/crypto.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"

namespace game {
namespace {

std::string DeviceID() {
    const Path file = Application::Get().DataFolder() / "device_id";
    if (!exists(file) || Trim(ReadTextFile(file)).empty())
        WriteTextFile(file, NewGuid());
    // Reads the file even after writing it, so the id returned is the one on disk.
    return std::string(Trim(ReadTextFile(file)));
}

} // namespace

std::string DeviceIDDigest() {
    const Sha256Digest digest = Sha256(AsBytes("support:" + DeviceID()));
    // Six bytes at two hex digits each give 12 characters.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(6), ""));
}

void AuthProviderDeviceIDService::Login(OnSuccess onSuccess, Action onFailed) {
    BeginAttempt(std::move(onSuccess), std::move(onFailed));
    try {
        LoginWithDeviceID(DeviceID());
    } catch (const Error&) {
        // An error while getting the id still ends the attempt with its callback.
        ReportError(std::current_exception());
        onLoginFailed();
    }
}

} // namespace game
