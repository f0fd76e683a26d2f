#pragma once

#include "engine/math/math_json.h"
#include "game/core/records/build/decal_side.h"
#include "game/prelude.h"

namespace game {

/// One picture projected onto the car.
struct DecalData {
    std::string uID;
    Color color;
    int spriteID = 0;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1.5f, 1, 1}; ///< width, height and how deep it projects
    DecalSide decalSide = DecalSide::NONE;
    // These three are only stored and compared.
    bool mirror = false;
    bool inverse = false;
    bool bed = false;
    int orderLayer = 0; ///< a higher one is drawn over a lower one

    /// A white one.
    static std::shared_ptr<DecalData> New(int spriteID);
    static std::string GenerateID();

    /// Takes on all of `source` but its id and its place in the order.
    void Replace(const DecalData& source);
    void CopyWithNewID(const DecalData& source);
    bool Is(const DecalData& other) const { return uID == other.uID; }

    bool IsDecalOnGlass() const { return SurfaceOf(decalSide) == DecalPlacement::GLASSES; }
    bool IsDecalOnChrome() const { return SurfaceOf(decalSide) == DecalPlacement::CHROME; }
    bool IsDecalOnDetails() const { return SurfaceOf(decalSide) == DecalPlacement::DETAILS; }
    bool IsDecalOnAccessories() const { return SurfaceOf(decalSide) == DecalPlacement::ACCESSORIES; }

    void Describe(Fields& fields) {
        fields("uID", uID);
        fields("color", color);
        fields("spriteID", spriteID);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("decalSide", decalSide);
        fields("mirror", mirror);
        fields("inverse", inverse);
        fields("bed", bed);
        fields("orderLayer", orderLayer);
    }
};

/// Decals that are moved, mirrored and projected together.
struct DecalGroup {
    std::string id;
    std::optional<std::string> source; ///< the id of the group that this is a copy of
    std::optional<std::string> name;
    std::vector<std::shared_ptr<DecalData>> decals;
    bool attachToBed = false;
    bool isMirrored = false;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    DecalSide side = DecalSide::NONE; ///< which its new decals take
    DecalPlacement placement = DecalPlacement::NONE;
    bool isBuyed = false; ///< not stored: part of the build that the player already owns

    /// An empty one, on the body.
    static std::shared_ptr<DecalGroup> New(std::string id, std::string name);

    void AddDecal(std::shared_ptr<DecalData> decal);
    void RemoveDecal(const std::string& uID);
    bool IsBuyed() const { return isBuyed; }
    void SetAsBuyed() { isBuyed = true; }
    bool IsCopy() const { return source && !source->empty(); }
    int DecalsCount() const { return static_cast<int>(decals.size()); }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("source", source);
        fields("name", name);
        fields("decals", decals);
        fields("attachToBed", attachToBed);
        fields("isMirrored", isMirrored);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("side", side);
        fields("placement", placement);
        fields.Derived("DecalsCount", DecalsCount());
    }
};

/// All the decal groups of one car.
struct DecalGroupList {
    std::vector<std::shared_ptr<DecalGroup>> list;

    void Add(std::shared_ptr<DecalGroup> group) { list.push_back(std::move(group)); }
    void Remove(std::shared_ptr<DecalGroup> group) { std::erase(list, group); }
    /// Whether any group has the same id.
    bool Exists(const DecalGroup& group) const;
    int CountAllDecals() const;

    void Describe(Fields& fields) {
        fields("list", list);
        fields.Derived("DecalsCount", list.size()); // of groups, despite its name
    }
};

} // namespace game
