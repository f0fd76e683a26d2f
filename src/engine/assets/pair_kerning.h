#pragma once

#include "engine/base/bytes.h"

#include <optional>
#include <vector>

namespace engine {

/// The kerning in an OpenType font's GPOS table, which FreeType does not read and modern fonts alone have.
class PairKerning {
public:
    PairKerning() = default;
    explicit PairKerning(Bytes gposTable);

    /// In font units, between two glyph indices.
    int Between(int left, int right) const;

private:
    /// Big-endian; 0 beyond the end, so a damaged table only kerns badly.
    int Word(size_t at) const { return at + 1 < table.size() ? table[at] << 8 | table[at + 1] : 0; }
    /// Where the offset that stands `field` bytes into a structure leads.
    size_t Follow(size_t structure, size_t field) const { return structure + Word(structure + field); }

    void AddLookup(size_t lookup);
    std::optional<int> Adjustment(size_t subtable, int left, int right) const;
    std::optional<int> CoverageIndex(size_t coverage, int glyph) const;
    int ClassOf(size_t classes, int glyph) const;
    std::optional<size_t> FindRange(size_t list, int glyph) const;

    Bytes table;
    std::vector<size_t> subtables;
};

} // namespace engine
