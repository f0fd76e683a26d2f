/*
 * Builds the nodes of a composition's layers and changes how they look. The template registered
 * here is what the factory instantiates; Init then gives the new node its picture, and a shared
 * CustomDecalTransform is handed out as the editor's handle to it. The number beside a layer and
 * its drawing order are separate: ReapplyIndex writes the first, ChangeLayer shifts the second.
 */
#include "game/decals/custom/custom_decal_layers.h"

#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/assets/templates.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "engine/render/mesh.h"
#include "game/core/layers.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

constexpr char templateAddress[] = "Utils/CustomDecalTemplate";
constexpr float pictureHeight = 0.5f; ///< metres, of a canvas two metres high
constexpr Vec3 numberOffset{-0.3f, 0.3f, -0.01f};

// Fills in renderer and textNumber, which the component's methods use without testing, so a
// DecalSpriteTransform has to come from this template.
void BuildLayer(Node& node) {
    auto& layer = node.AddComponent<DecalSpriteTransform>();
    layer.renderer = node.AddComponent<MeshRenderer>();
    Node& number = node.AddChild("Number", numberOffset);
    auto& text = number.AddComponent<WorldText>();
    text.font = Assets::Require<Font>("Fonts/TextBold");
    text.fontSize = 0.12f;
    text.color = theme::color::accent;
    layer.textNumber = text;
}

/// A flat card with the picture's part of its atlas, as wide as the picture is.
std::shared_ptr<Mesh> CardFor(const DecalSprite& sprite) {
    const float halfHeight = pictureHeight / 2;
    // An aspect of 2 gives a half width of 0.5, so the card is 1 m wide and 0.5 m high.
    const float halfWidth = halfHeight * sprite.aspect;
    const Rect uv = sprite.uv;
    // Corners go bottom left, top left, top right, bottom right, and the uvs must keep that order
    // or the picture is twisted. The two triangles share the diagonal from corner 0 to corner 2.
    return std::make_shared<Mesh>(MeshData{.positions = {{-halfWidth, -halfHeight, 0},
                                                         {-halfWidth, halfHeight, 0},
                                                         {halfWidth, halfHeight, 0},
                                                         {halfWidth, -halfHeight, 0}},
                                           .normals = std::vector(4, axis::back),
                                           .uvs = {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}},
                                           .triangles = {0, 1, 2, 0, 2, 3}});
}

const Template registration(templateAddress, &BuildLayer);

} // namespace

void DecalSpriteTransform::Init(int spriteID, std::optional<DecalSprite> picture, Layer layer) {
    // Hidden until ReapplyIndex has given it a number to show.
    textNumber->GetNode().SetActive(false);
    SpriteID = spriteID;
    GetNode().SetLayerOfSubtree(layer);
    sprite = std::move(picture);
    // Without a picture or its material the renderer gets no mesh here, but the layer still has a
    // pose, a colour and a number and can be selected and deleted like the others.
    if (sprite && sprite->material) {
        renderer->mesh = CardFor(*sprite);
        renderer->material = Material::Effect(sprite->material->texture);
    }
    // The call for the whole subtree moved the number too. It has to come back, or the canvas
    // camera, which draws the projectors layer, would draw it into the finished picture.
    textNumber->GetNode().SetLayer(Layer::Default);
}

void DecalSpriteTransform::ReapplyIndex(int index) const {
    textNumber->text = fmt::format("{}", index);
    textNumber->GetNode().SetActive(true);
}

void DecalSpriteTransform::ChangeLayer(bool up) const {
    // Moves by one step without looking at the neighbours: from 3, up gives 4 even if another
    // layer already has 4.
    renderer->sortingOrder += up ? 1 : -1;
}

int DecalSpriteTransform::CurrentLayer() const {
    return renderer->sortingOrder;
}

Color DecalSpriteTransform::GetColor() const {
    return renderer->tint;
}

void DecalSpriteTransform::SetColor(Color color) const {
    renderer->tint = color;
}

std::shared_ptr<CustomDecalTransform> CustomDecalFactory::CreateDecal(int id) const {
    auto& layer = Instantiate<DecalSpriteTransform>(templateAddress, parent);
    layer.Init(id, db.GetSpriteByID(id), layers::projectors);
    return std::make_shared<CustomDecalTransform>(layer);
}

std::shared_ptr<CustomDecalTransform> CustomDecalFactory::CreateCopyDecal(const CustomDecalTransform& source) const {
    // Goes through CreateDecal, so the picture is looked up again by its number and the copy gets
    // a node, mesh and material of its own.
    const auto copy = CreateDecal(source.ID());
    copy->SetColor(source.GetColor());
    Node& from = source.Pivot();
    Node& to = copy->Pivot();
    // Local values are enough, since the layers of one factory share a parent.
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotation(from.LocalRotation());
    return copy;
}

} // namespace game
