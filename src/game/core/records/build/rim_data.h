#pragma once

#include "game/core/records/build/base_part_data.h"

namespace game {

struct RimsPartData : BasePartData {
    bool spin = false; ///< turns with the spinner instead of the rim

    void Describe(Fields& fields) {
        BasePartData::Describe(fields);
        fields("spin", spin);
    }
};

/// A rim that a player has made: a base with parts on it.
struct RimData {
    std::optional<std::string> GID;
    std::string rimBaseID = "Rim_Custom";
    std::vector<std::shared_ptr<RimsPartData>> parts;

    /// A car wears its custom rim only when that has parts.
    bool HasAnyParts() const { return !parts.empty(); }
    void SetData(std::string baseID, std::vector<std::shared_ptr<RimsPartData>> newParts) {
        rimBaseID = std::move(baseID);
        parts = std::move(newParts);
    }

    void Describe(Fields& fields) {
        fields("GID", GID);
        fields("rimBaseID", rimBaseID);
        fields("parts", parts);
    }
};

} // namespace game
