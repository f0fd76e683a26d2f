#pragma once

#include "engine/base/system/files.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// How a downloaded picture is kept on disk.
enum class ImageFormat { PNG, JPG };

/// Fetches a picture from the web for one request, keeps a copy in the picture cache so that the next request for
/// the same address is served from disk, and hands the picture over. Each request has a loader of its own on a node
/// of its own, which goes when the request has ended.
///
/// A cache file is named by a digest of the whole address (or of the player id), so no address chooses where a file
/// is read or written, and two addresses never share one.
class WWWTextureLoader final : public Component {
public:
    using Callback = engine::Callback<std::shared_ptr<Texture>>;

    static WWWTextureLoader& Create();

    /// Serves the cached copy at once, or downloads, keeps and hands over the picture. A failed download calls
    /// nobody.
    void LoadImageByUrl(std::string url, Callback callbackTexture, ImageFormat imgFormat = ImageFormat::PNG);
    /// Downloads into `savePatch` as PNG, whatever is cached.
    void LoadImageByUrl(std::string url, Path savePatch, Callback callbackTexture);

    /// A player's picture on the social network, whose host is `content/support.json`'s.
    void LoadSocialAvatar(const std::string& socialID, Callback onSucces);
    static std::shared_ptr<Texture> LoadLocalTextureBySocialID(const std::string& socialID);
    static std::string GetSocialAvatarUrl(const std::string& userid);
    /// The address of a player's picture relative to the social network's host.
    static std::string GetPictureURL(const std::string& socialID, std::optional<int> width = {},
                                     std::optional<int> height = {}, std::optional<std::string> type = {});

    static Path CacheFolder();
    static std::string NameFileByUrl(std::string_view url);
    /// Nothing when there is no such file, or it holds no picture.
    static std::shared_ptr<Texture> GetChachedTexture(const Path& path) { return LoadTextureFromPath(path); }
    static std::shared_ptr<Texture> LoadTextureFromPath(const Path& path);
    static std::shared_ptr<Texture> LoadPNG(const Path& path);
    void SaveImageToPath(const Path& path, const Image& image, ImageFormat imgFormat) const;

    std::shared_ptr<Texture> decodedPicture;

private:
    Task<> LoadImageToLocalStorage(std::string url, Path path, ImageFormat format, Callback callback);
    void Finish();

    bool saveImage = true;
};

} // namespace game
