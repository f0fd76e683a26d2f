#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/decals/projection/decals_db.h"

namespace engine {
class MeshRenderer;
class WorldText;
} // namespace engine

namespace game {

/// One picture of a composition, flat in the editor's scene, with its number beside it.
class DecalSpriteTransform final : public Component {
public:
    /// Only the number stays on the scene layer that the editor's own camera sees.
    void Init(int spriteID, std::optional<DecalSprite> sprite, Layer layer);
    void ReapplyIndex(int index) const;
    void ChangeLayer(bool up) const;
    void DestroySelf() { GetNode().DestroyNow(); }

    int CurrentLayer() const;
    const std::optional<DecalSprite>& Sprite() const { return sprite; }
    Color GetColor() const;
    void SetColor(Color color) const;

    Ref<MeshRenderer> renderer;
    Ref<WorldText> textNumber;
    int SpriteID = 0;

private:
    std::optional<DecalSprite> sprite;
};

/// A layer as the editor sees it.
class CustomDecalTransform {
public:
    explicit CustomDecalTransform(DecalSpriteTransform& decal) : decal(decal) {}

    int ID() const { return decal->SpriteID; }
    Color GetColor() const { return decal->GetColor(); }
    void SetColor(Color color) const { decal->SetColor(color); }
    Node& Pivot() const { return decal->GetNode(); }
    const std::optional<DecalSprite>& Icon() const { return decal->Sprite(); }
    void SetIndex(int index) const { decal->ReapplyIndex(index); }
    void ChangeDecalLayer(bool up) const { decal->ChangeLayer(up); }
    void DestroySelf() const { decal->DestroySelf(); }
    bool Is(const CustomDecalTransform& other) const { return decal == other.decal; }

    const Ref<DecalSpriteTransform> decal;
    std::string Name; ///< no operation names a layer yet
};

/// Makes the layers of a composition under one parent.
class CustomDecalFactory {
public:
    CustomDecalFactory(const DecalsDB& db, Node& parent) : db(db), parent(parent) {}

    /// An unknown number gives a layer that shows nothing.
    std::shared_ptr<CustomDecalTransform> CreateDecal(int id) const;
    /// With the same picture, colour and pose.
    std::shared_ptr<CustomDecalTransform> CreateCopyDecal(const CustomDecalTransform& layer) const;
    static void Destroy(const CustomDecalTransform& layer) { layer.DestroySelf(); }

private:
    const DecalsDB& db;
    Ref<Node> parent;
};

/// The stored form of one layer, for when a composition is kept.
struct CustomDecalData {
    std::string uid;
    int did = 0; ///< the catalogue number
    Color color;
    int Layer = 0;
    int layerColor = 0;
    Vec2 position;
    Vec2 scale;
    Vec2 perspective;
};

} // namespace game
