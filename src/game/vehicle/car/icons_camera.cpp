/*
 * Takes a picture of the car that the camera's node hangs on and returns it as PNG bytes. The
 * template builds the camera, and the public methods that save a picture choose a folder and pass
 * through RenderIcon, which checks the id, photographs, writes the file and schedules the node's
 * removal. So an instance serves for one saved picture, and the next needs a new one. The static
 * methods need no camera: they only work out paths and read back what was saved.
 */
#include "game/vehicle/car/icons_camera.h"

#include "engine/assets/templates.h"
#include "engine/platform/application.h"
#include "game/api/vehicles/icons_service.h"
#include "game/core/layers.h"

namespace game {
namespace {

constexpr IVec2 iconSize{512, 512};
constexpr float fieldOfView = 50;

const Template registration(IconsCamera::address, [](Node& node) {
    Camera& camera = node.AddComponent<Camera>();
    // The camera stays off, since its picture comes from an explicit call to Photograph.
    camera.SetEnabled(false);
    camera.lens.fieldOfView = fieldOfView;
    camera.cullingMask = {layers::car};
    camera.background = Camera::Background::Color;
    camera.backgroundColor = colors::clear;
    camera.atmosphere = Atmosphere::Studio();
    camera.fog = camera.postEffects = false;
    node.AddComponent<IconsCamera>().cam = camera;
});

} // namespace

void IconsCamera::MakeIcon(const std::string& carID) {
    RenderIcon(carID, MyCarsIconsDirPath());
}

std::shared_ptr<Texture> IconsCamera::MakeIconPreviewSocial(const std::string& carID) {
    // One render supplies the file, the upload and the returned texture. If it throws, nothing is
    // uploaded.
    const Bytes picture = RenderIcon(carID, SocialProfilesCarsIconsDirPath());
    Services::Get<IconsService>()->UploadIcon(carID, picture);
    return IconsService::ConvertToSprite(picture);
}

Bytes IconsCamera::MakeResourceIcon(const std::string& carID) {
    return RenderIcon(carID, Application::Get().DataFolder() / "Resources/AllCarsPreviews");
}

Path IconsCamera::MyCarsIconsDirPath() {
    return Application::Get().DataFolder() / "CarIcons";
}

std::optional<Path> IconsCamera::MyCarIconFile(const std::string& carID) {
    // Two dots are refused anywhere in the id, so "a..b" has no path here either.
    if (!IsPlainFileName(carID) || carID.find("..") != std::string::npos)
        return std::nullopt;
    return MyCarsIconsDirPath() / (carID + ".png");
}

std::shared_ptr<Texture> IconsCamera::LoadMyCarIcon(const std::string& carID) {
    const std::optional<Path> file = MyCarIconFile(carID);
    return file && std::filesystem::exists(*file) ? IconsService::ConvertToSprite(ReadFile(*file)) : nullptr;
}

Path IconsCamera::SocialProfilesCarsIconsDirPath() {
    return Application::Get().DataFolder() / "SocialProfilesCars";
}

void IconsCamera::CheckAndCreateFolder(const Path& folderPath) {
    std::filesystem::create_directories(folderPath);
}

Bytes IconsCamera::TakeScreenShoot() {
    return cam->Photograph(iconSize).ToPng();
}

Bytes IconsCamera::RenderIcon(const std::string& iconID, const Path& folder) {
    // Scheduled before anything that can throw, so the node also goes when the id is refused or
    // the write fails. The delay leaves the camera alive for the photograph below.
    GetNode().Destroy(1);
    if (!IsPlainFileName(iconID))
        throw Error("\"{}\" cannot name an icon", iconID);
    Bytes picture = TakeScreenShoot();
    CheckAndCreateFolder(folder);
    WriteFile(folder / (iconID + ".png"), picture, FileKind::Replaceable);
    return picture;
}

} // namespace game
