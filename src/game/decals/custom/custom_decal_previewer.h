#pragma once

#include "engine/assets/image.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class MeshRenderer;
class Texture;
struct Material;
} // namespace engine

namespace game {

/// The scene of the custom decal editor: a camera that draws the layers in front of it into a square picture, and
/// a card that shows that picture to the editor's own camera.
class CustomDecalPreviewRenderer final : public Component {
public:
    void Init(std::shared_ptr<Texture> texture);
    void StartRender() const;
    void StopRender() const;
    void EnableEditorCamera() const;
    void DisableEditorCamera() const;

    Ref<Camera> camera;
    Ref<Camera> EditorCamera;
    Color background;
    Ref<MeshRenderer> card;
    Ref<Node> EditorCameraPosition;

private:
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> renderTexture;
};

/// Builds that scene, far from the garage, and owns the picture it draws.
class CustomDecalEditorPreviewer {
public:
    static constexpr int textureSize = 1024;

    CustomDecalEditorPreviewer();

    Node& ParentForDecals() const { return renderer->GetNode(); }
    Ref<Node> CameraPosition() const { return renderer->EditorCameraPosition; }
    void Render() const {}
    /// The composition as it is drawn now, clear where no layer lies.
    std::optional<Image> CreateTexture() const;
    void Dispose() const;

private:
    static std::optional<Image> SaveTexture(const std::shared_ptr<Texture>& texture);

    Ref<CustomDecalPreviewRenderer> renderer;
    std::shared_ptr<Texture> renderTexture;
};

} // namespace game
