#pragma once

#include "engine/base/system/files.h"
#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

/// Takes one square photograph of the car that it hangs on, in studio light and on a clear background.
/// After writing a picture, as the id followed by ".png", it removes its own node. An id that is no plain file name
/// is an error.
class IconsCamera : public Component {
public:
    static constexpr char address[] = "Prefabs/PhotoCam";

    /// Into the folder of the player's own cars, which their lists read. The cache of downloaded icons stays as it is.
    void MakeIcon(const std::string& carID);
    /// Also uploads it, without waiting.
    std::shared_ptr<Texture> MakeIconPreviewSocial(const std::string& carID);
    Bytes MakeResourceIcon(const std::string& carID);
    /// Only gives the PNG.
    Bytes MakeRealtimeIcon() { return TakeScreenShoot(); }

    /// Where the icons of the player's own cars are kept.
    static Path MyCarsIconsDirPath();
    /// Where `MakeIcon` puts the picture of one of them. Nothing for an id that could lead out of that folder.
    static std::optional<Path> MyCarIconFile(const std::string& carID);
    /// The picture that `MakeIcon` took of one of them, if any.
    static std::shared_ptr<Texture> LoadMyCarIcon(const std::string& carID);
    /// Where the icons of cars seen on other players' profiles are kept.
    static Path SocialProfilesCarsIconsDirPath();
    static void CheckAndCreateFolder(const Path& folderPath);

    Ref<Camera> cam;

private:
    Bytes TakeScreenShoot();
    Bytes RenderIcon(const std::string& iconID, const Path& folder);
};

} // namespace game
