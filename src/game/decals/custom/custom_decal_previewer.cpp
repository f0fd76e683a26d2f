/*
 * Sets up a scene in which one camera feeds another. The canvas camera draws the decal layers into
 * a texture, the card wears that texture, and the editor camera looks at the card. The previewer
 * instantiates the template, creates the texture, and calls Init before StartRender, because
 * StartRender passes on the texture that Init stored. The same texture is read back when the
 * composition is wanted as an image.
 */
#include "game/decals/custom/custom_decal_previewer.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/core/layers.h"

namespace game {
namespace {

constexpr char templateAddress[] = "Utils/CustomDecalEditorPreviewer";
/// Well below the garage's floor, where nothing else stands.
constexpr Vec3 place{0, -200, 0};
constexpr float canvasHalfHeight = 1; ///< metres
constexpr Color backdrop = Color::Rgb(0x14151a);
constexpr Color boardColor = Color::Rgb(0x3a3d47);

// Both cameras start disabled: Init switches on the editor's, StartRender the canvas's.
void BuildPreviewer(Node& root) {
    root.SetPosition(place);
    auto& previewer = root.AddComponent<CustomDecalPreviewRenderer>();
    previewer.background = backdrop;

    Node& painter = root.AddChild("Canvas camera", {0, 0, -5});
    Camera& canvas = painter.AddComponent<Camera>();
    canvas.lens.orthographic = true;
    // Half the visible height, so the camera covers 2 m from top to bottom, and as much across on
    // a square texture.
    canvas.lens.orthographicSize = canvasHalfHeight;
    canvas.lens.farClip = 10;
    // Sees the decal layers alone. The card must stay out, as it shows the very texture this
    // camera draws into.
    canvas.cullingMask = LayerMask{layers::projectors};
    canvas.fog = false;
    canvas.postEffects = false;
    canvas.SetEnabled(false);
    previewer.camera = canvas;

    Node& card = root.AddChild("Canvas");
    // A scale of 2 matches the 2 m that the canvas camera covers, so the picture on the card lines
    // up with the layers' own nodes.
    card.SetLocalScale(Vec3(2 * canvasHalfHeight));
    previewer.card = card.AddComponent<MeshRenderer>(Mesh::Quad());
    // A lighter board just behind the picture shows how far it reaches.
    Node& board = root.AddChild("Board", {0, 0, 0.02f});
    board.SetLocalScale(Vec3(2 * canvasHalfHeight));
    board.AddComponent<MeshRenderer>(Mesh::Quad(), Material::Effect(nullptr, Blend::Opaque)).tint = boardColor;

    Node& eye = root.AddChild("Editor camera", {0, 0, -3.2f});
    Camera& editor = eye.AddComponent<Camera>();
    editor.lens.farClip = 20;
    editor.background = Camera::Background::Color;
    editor.backgroundColor = backdrop;
    // The reverse of the canvas camera's mask: the layers reach this view through the card only
    // and are not drawn twice.
    editor.cullingMask = LayerMask::All().Without(layers::projectors);
    editor.fog = false;
    editor.order = 1;
    // The canvas stands to the right of the editor's panel.
    editor.lens.shift = {0.16f, 0};
    editor.SetEnabled(false);
    previewer.EditorCamera = editor;
    previewer.EditorCameraPosition = eye;
}

const Template registration(templateAddress, &BuildPreviewer);

} // namespace

void CustomDecalPreviewRenderer::Init(std::shared_ptr<Texture> texture) {
    // Leaves before the texture is stored and before the editor camera is switched on.
    if (!card) {
        LogWarning("Material missing in CustomDecalPreviewRenderer object.");
        return;
    }
    camera->background = Camera::Background::Color;
    // Clearing with zero alpha keeps uncovered parts transparent, both in the saved image and on
    // the card, where the board shows through.
    camera->backgroundColor = colors::black.WithAlpha(0);
    renderTexture = std::move(texture);
    material = Material::Effect(renderTexture);
    card->material = material;
    EnableEditorCamera();
}

void CustomDecalPreviewRenderer::StartRender() const {
    // The target is set before the camera is enabled, and StopRender undoes this in reverse, so
    // the camera is not left running without its texture.
    camera->target = renderTexture;
    camera->SetEnabled(true);
}

void CustomDecalPreviewRenderer::StopRender() const {
    camera->SetEnabled(false);
    camera->target = nullptr;
}

void CustomDecalPreviewRenderer::EnableEditorCamera() const {
    EditorCamera->SetEnabled(true);
}

void CustomDecalPreviewRenderer::DisableEditorCamera() const {
    EditorCamera->SetEnabled(false);
}

// The texture is 1024 pixels square for 2 m of canvas, which makes 512 pixels a metre; a decal
// card 0.5 m high covers 256 of them at scale 1.
CustomDecalEditorPreviewer::CustomDecalEditorPreviewer()
    : renderer(Instantiate<CustomDecalPreviewRenderer>(templateAddress)),
      renderTexture(Texture::RenderTarget(IVec2(textureSize))) {
    renderer->Init(renderTexture);
    renderer->StartRender();
}

std::optional<Image> CustomDecalEditorPreviewer::CreateTexture() const {
    return SaveTexture(renderTexture);
}

std::optional<Image> CustomDecalEditorPreviewer::SaveTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        LogInfo("RenderTexture is null.");
        return std::nullopt;
    }
    return texture->Read();
}

void CustomDecalEditorPreviewer::Dispose() const {
    // Takes down the node tree only; the texture stays with this object's shared pointer.
    // ParentForDecals must not be used after this.
    if (renderer)
        renderer->GetNode().DestroyNow();
}

} // namespace game
