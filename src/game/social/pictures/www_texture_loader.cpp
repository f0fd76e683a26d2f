/*
 * Fetches pictures over HTTP, decodes them in the background and keeps them as files named by a
 * digest. A request by address alone looks on disk first; a request with a path of its own, which
 * is what avatars use, goes straight to the network and writes the file anew. Both ways end in
 * Finish, which destroys the loader's node, so a loader serves one request.
 */
#include "game/social/pictures/www_texture_loader.h"

#include "engine/async/background.h"
#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "game/social/support/support_config.h"

namespace game {
namespace {

// Each byte becomes two lower-case hex digits, so a name has 64 characters and holds no path
// separator: a byte of 10 gives "0a".
std::string Digest(std::string_view text) {
    return fmt::format("{:02x}", fmt::join(Sha256(AsBytes(text)), ""));
}

// The prefix keeps the digests of ids apart from those of addresses: id "42" is hashed as
// "social:42".
std::string SocialFileName(std::string_view socialID) {
    return Digest(fmt::format("social:{}", socialID));
}

std::shared_ptr<Texture> ToTexture(Image image) {
    return std::make_shared<Texture>(std::move(image), Texture::Settings{.repeats = false});
}

} // namespace

WWWTextureLoader& WWWTextureLoader::Create() {
    return Node::Create("WWWTextureLoader").AddComponent<WWWTextureLoader>();
}

Path WWWTextureLoader::CacheFolder() {
    return Application::Get().DataFolder() / "cache" / "pictures";
}

std::string WWWTextureLoader::NameFileByUrl(std::string_view url) {
    return Digest(url);
}

// The format is not part of the file name, so a copy saved as PNG also answers a later request for
// JPG.
void WWWTextureLoader::LoadImageByUrl(std::string url, Callback callbackTexture, ImageFormat imgFormat) {
    const Path path = CacheFolder() / NameFileByUrl(url);
    // On a hit the callback runs before this method returns; after a download it runs from the
    // coroutine.
    if (std::shared_ptr<Texture> cached = GetChachedTexture(path)) {
        callbackTexture(std::move(cached));
        Finish();
        return;
    }
    LoadImageToLocalStorage(std::move(url), path, imgFormat, std::move(callbackTexture));
}

void WWWTextureLoader::LoadImageByUrl(std::string url, Path savePatch, Callback callbackTexture) {
    LoadImageToLocalStorage(std::move(url), std::move(savePatch), ImageFormat::PNG, std::move(callbackTexture));
}

void WWWTextureLoader::LoadSocialAvatar(const std::string& socialID, Callback onSucces) {
    LoadImageByUrl(GetSocialAvatarUrl(socialID), CacheFolder() / SocialFileName(socialID), std::move(onSucces));
}

std::shared_ptr<Texture> WWWTextureLoader::LoadLocalTextureBySocialID(const std::string& socialID) {
    return LoadTextureFromPath(CacheFolder() / SocialFileName(socialID));
}

std::string WWWTextureLoader::GetSocialAvatarUrl(const std::string& userid) {
    return fmt::format("https://{}{}?type=large", SupportConfig::Get().socialPicturesHost, GetPictureURL(userid));
}

std::string WWWTextureLoader::GetPictureURL(const std::string& socialID, std::optional<int> width,
                                            std::optional<int> height, std::optional<std::string> type) {
    // Without the query, which the avatar's address adds itself.
    std::string address = fmt::format("/{}/picture", EscapeForUrl(socialID));
    if (!width && !height && !type)
        return address;
    // The bare first parameter lets each later one start with "&": id "42" with width 100 gives
    // "/42/picture?g&width=100&redirect=false".
    address += "?g";
    if (width)
        address += fmt::format("&width={}", *width);
    if (height)
        address += fmt::format("&height={}", *height);
    if (type)
        address += fmt::format("&type={}", EscapeForUrl(*type));
    return address + "&redirect=false";
}

std::shared_ptr<Texture> WWWTextureLoader::LoadTextureFromPath(const Path& path) {
    std::error_code error;
    // With the error code, a failed lookup counts as no file instead of throwing.
    if (!is_regular_file(path, error))
        return nullptr;
    // An unreadable copy counts as missing, so LoadImageByUrl downloads the picture again.
    try {
        return LoadPNG(path);
    } catch (const std::exception& failure) {
        LogWarning("A cached picture cannot be read: {}", failure.what());
        return nullptr;
    }
}

std::shared_ptr<Texture> WWWTextureLoader::LoadPNG(const Path& path) {
    return ToTexture(Image::FromFile(ReadFile(path)));
}

void WWWTextureLoader::SaveImageToPath(const Path& path, const Image& image, ImageFormat imgFormat) const {
    if (!saveImage)
        return;
    try {
        WriteFile(path, imgFormat == ImageFormat::JPG ? image.ToJpeg() : image.ToPng(), FileKind::Replaceable);
    } catch (const std::exception& failure) {
        LogWarning("Image not saved: {}", failure.what());
    }
}

// Takes its arguments by value, because the coroutine goes on after the caller has returned.
Task<> WWWTextureLoader::LoadImageToLocalStorage(std::string url, Path path, ImageFormat format, Callback callback) {
    const HttpResponse response = co_await HttpClient::Get().Send({.url = url});
    std::optional<Image> picture;
    if (response.failure == HttpResponse::Failure::None && response.status == 200) {
        picture = co_await RunInBackground([body = response.body]() -> std::optional<Image> {
            try {
                return Image::FromFile(AsBytes(body));
            } catch (const std::exception&) {
                return std::nullopt;
            }
        });
    }
    if (picture) {
        // Saved before the move below, which takes the pixels out of the picture. A failed save is
        // only logged, and the picture is still handed over.
        SaveImageToPath(path, *picture, format);
        decodedPicture = ToTexture(std::move(*picture));
        callback(decodedPicture);
    } else {
        // A reply of 200 whose body cannot be decoded ends here too, logged as "status 200".
        LogWarning("No picture came from {}: {}", url,
                   response.failure == HttpResponse::Failure::None ? fmt::format("status {}", response.status)
                                                                   : response.error);
    }
    Finish();
}

void WWWTextureLoader::Finish() {
    GetNode().Destroy();
}

} // namespace game
