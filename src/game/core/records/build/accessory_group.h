#pragma once

#include "game/core/records/build/base_part_data.h"

namespace game {

struct AccessoriesData : BasePartData {
    bool bed = false; ///< stored only: it is whole groups that ride on the bed

    bool IsAttachedToBed() const { return bed; }
    MaterialSlot GetMaterialType() const { return matType; }

    void Describe(Fields& fields) {
        BasePartData::Describe(fields);
        fields("bed", bed);
    }
};

/// Accessory parts that are moved and mirrored together.
struct AccessoryGroup {
    std::string id;
    std::optional<std::string> source; ///< the id of the group that this is a copy of
    std::optional<std::string> name;
    std::vector<std::shared_ptr<AccessoriesData>> parts;
    bool attachToBed = false;
    bool isMirrored = false;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    bool isBuyed = false; ///< not stored: part of the build that the player already owns

    static std::shared_ptr<AccessoryGroup> NewEmptyGroup(std::string id, std::string name);
    /// Its parts get new ids too.
    std::shared_ptr<AccessoryGroup> Clone(std::string newId) const;

    bool IsCopy() const { return source && !source->empty(); }
    void AddParts(std::shared_ptr<AccessoriesData> part);
    bool IsBuyed() const { return isBuyed; }
    void SetAsBuyed() { isBuyed = true; }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("source", source);
        fields("name", name);
        fields("parts", parts);
        fields("attachToBed", attachToBed);
        fields("isMirrored", isMirrored);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }
};

/// The older form of a published group.
struct AccGrpData {
    std::optional<std::string> name;
    std::optional<std::string> GID;
    std::vector<std::shared_ptr<AccessoriesData>> parts;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("GID", GID);
        fields("parts", parts);
    }
};

} // namespace game
