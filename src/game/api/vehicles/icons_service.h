#pragma once

#include "engine/base/system/files.h"
#include "engine/render/texture.h"
#include "game/api/services.h"
#include "game/core/records/ids.h"

namespace game {

class IIconProvider {
public:
    virtual ~IIconProvider() = default;
    /// Null when the car has no icon. A cached one serves if it was written at or after `cacheAfter`.
    virtual Task<std::shared_ptr<Texture>> GetIcon(VIN vin, DateTime cacheAfter = {}) = 0;
};

/// The photographs of cars, from the server by way of a cache of files.
class IconsService : public IApiService, public IIconProvider {
public:
    void InitService() override { CheckAndCreateDirectoryIfNotExist(); }

    Task<std::shared_ptr<Texture>> GetIcon(VIN vin, DateTime cacheAfter = {}) override;
    /// From the cache only.
    std::shared_ptr<Texture> TryLoad(const VIN& vin, DateTime cacheAfter) const;

    // An upload leaves the cache as it is.
    Task<> UploadIcon(VIN vin, Bytes textureBytes);
    Task<> UploadIcon(VIN vin, Image picture);
    void SaveIconPersistant(const VIN& vin, Bytes picture) const;

    static Path PathToCacheFolder();
    /// Nothing for a VIN that is no plain file name: it was first made by some other player's game.
    static std::optional<Path> GetAbsolutePathWithFile(const VIN& vin);
    static void CheckAndCreateDirectoryIfNotExist();
    static void RemoveAllIcons();
    /// Null for bytes that are no picture.
    static std::shared_ptr<Texture> ConvertToSprite(ByteView picture);
};

Task<std::shared_ptr<Texture>> LoadIcon(const VIN& vin, DateTime cacheAfter = {});

} // namespace game
