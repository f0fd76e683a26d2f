/*
 * Fetches pictures of cars, trying a folder of cached files before it asks the server. A picture
 * travels as encoded bytes: they are decoded into a texture for the caller, and the same bytes go
 * into a file named after the VIN. The write runs in the background, so the caller never waits for
 * the disk to take it.
 */
#include "game/api/vehicles/icons_service.h"

#include "engine/async/background.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "wire/vehicles/vehicle_icon.h"

namespace game {

Task<std::shared_ptr<Texture>> IconsService::GetIcon(VIN vin, DateTime cacheAfter) {
    if (std::shared_ptr<Texture> cached = TryLoad(vin, cacheAfter))
        co_return cached;
    Bytes picture = co_await client->SendAsync<Bytes>("vehicles/icon/get", vin);
    // Decoding comes before the bytes are moved into the save. Bytes that give no picture are not
    // cached, so the next call asks the server again.
    const std::shared_ptr<Texture> icon = ConvertToSprite(picture);
    if (icon)
        SaveIconPersistant(vin, std::move(picture));
    co_return icon;
}

std::shared_ptr<Texture> IconsService::TryLoad(const VIN& vin, DateTime cacheAfter) const {
    const std::optional<Path> file = GetAbsolutePathWithFile(vin);
    const std::optional<DateTime> written = file ? LastWriteTime(*file) : std::nullopt;
    // With `cacheAfter` at 12:00, a file written at 12:00 is used, while one from 11:59 gives null
    // and sends `GetIcon` to the server.
    return written && *written >= cacheAfter ? ConvertToSprite(ReadFile(*file)) : nullptr;
}

Task<> IconsService::UploadIcon(VIN vin, Bytes textureBytes) {
    co_await client->SendAsync<bool>("vehicles/icon/save", wire::VehicleIcon{vin, std::move(textureBytes)});
}

Task<> IconsService::UploadIcon(VIN vin, Image picture) {
    // Encoding a PNG takes time, so it runs off the calling thread, and the job owns the image
    // that it works on.
    co_await UploadIcon(vin, co_await RunInBackground([picture = std::move(picture)] { return picture.ToPng(); }));
}

void IconsService::SaveIconPersistant(const VIN& vin, Bytes picture) const {
    // The job holds its own path and bytes because it can outlast this call. Nobody waits for it,
    // so a `TryLoad` straight after may still miss the file.
    if (const std::optional<Path> file = GetAbsolutePathWithFile(vin))
        RunInBackground([file, picture = std::move(picture)] { WriteFile(*file, picture, FileKind::Replaceable); });
}

Path IconsService::PathToCacheFolder() {
    return Application::Get().DataFolder() / "cache" / "vehicle" / "icons";
}

std::optional<Path> IconsService::GetAbsolutePathWithFile(const VIN& vin) {
    // The VIN becomes part of a path, and one with separators could lead out of the cache folder.
    // Such a car still gets its icon from the server, just never from a file.
    if (!IsPlainFileName(vin.ToString()))
        return std::nullopt;
    return PathToCacheFolder() / vin.ToString();
}

void IconsService::CheckAndCreateDirectoryIfNotExist() {
    create_directories(PathToCacheFolder());
}

void IconsService::RemoveAllIcons() {
    std::error_code error;
    // The overload with an error code reports a failure instead of throwing, and a folder that is
    // already gone counts as no error.
    remove_all(PathToCacheFolder(), error);
    if (error)
        LogError("Error by RemoveAllIcons:{}", error.message());
}

std::shared_ptr<Texture> IconsService::ConvertToSprite(ByteView picture) {
    if (picture.empty())
        return nullptr;
    try {
        return std::make_shared<Texture>(Image::FromFile(picture), Texture::Settings{.repeats = false});
    } catch (const std::exception& error) {
        LogWarning("A car's icon cannot be read: {}", error.what());
        return nullptr;
    }
}

Task<std::shared_ptr<Texture>> LoadIcon(const VIN& vin, DateTime cacheAfter) {
    return Services::Get<IconsService>()->GetIcon(vin, cacheAfter);
}

} // namespace game
