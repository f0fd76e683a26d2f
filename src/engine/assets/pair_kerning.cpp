/*
 * Finds the kerning of a glyph pair by reading the GPOS table in place. The constructor gathers
 * the pair subtables that the kern features use, and a query then walks them in order until one
 * has an answer. Positions are byte offsets into the table, which has to stay alive and unchanged
 * beside them. Reads past the end give 0, so broken counts and offsets end in no match or a wrong
 * value, not a bad access.
 */
#include "engine/assets/pair_kerning.h"

#include <bit>

namespace engine {
namespace {

constexpr int pairLookup = 2;
constexpr int extensionLookup = 9;
constexpr unsigned hasAdvance = 4; // a bit of a value format; each set bit stands for one word

} // namespace

PairKerning::PairKerning(Bytes gposTable) : table(std::move(gposTable)) {
    const size_t features = Follow(0, 6);
    const size_t lookups = Follow(0, 8);
    // Several kern features may name the same lookup. The set keeps each once and in ascending
    // order, which is the order lookups apply in.
    std::set<int> used;
    for (int index = 0; index < Word(features); ++index) {
        // After a two-byte count come six-byte records, a four-letter tag and an offset, so record
        // 1 starts at byte 8.
        const size_t record = 2 + 6 * index;
        if (Word(features + record) != ('k' << 8 | 'e') || Word(features + record + 2) != ('r' << 8 | 'n'))
            continue;
        const size_t feature = Follow(features, record + 4);
        for (int each = 0; each < Word(feature + 2); ++each)
            used.insert(Word(feature + 4 + 2 * each));
    }
    for (const int index : used)
        AddLookup(Follow(lookups, 2 + 2 * index));
}

int PairKerning::Between(int left, int right) const {
    // The first subtable with an answer wins, even when that answer is 0.
    for (const size_t subtable : subtables)
        if (const std::optional<int> adjustment = Adjustment(subtable, left, right))
            return *adjustment;
    return 0;
}

void PairKerning::AddLookup(size_t lookup) {
    for (int index = 0; index < Word(lookup + 4); ++index) {
        const size_t subtable = Follow(lookup, 6 + 2 * index);
        if (Word(lookup) == pairLookup)
            subtables.push_back(subtable);
        else if (Word(lookup) == extensionLookup && Word(subtable + 2) == pairLookup)
            subtables.push_back(subtable + (static_cast<size_t>(Word(subtable + 4)) << 16) + Word(subtable + 6));
    }
}

std::optional<int> PairKerning::Adjustment(size_t subtable, int left, int right) const {
    const unsigned format = Word(subtable + 4);
    const std::optional<int> covered = CoverageIndex(Follow(subtable, 2), left);
    if (!covered || !(format & hasAdvance))
        return std::nullopt;

    // Bytes taken by the values of both glyphs together, at one two-byte word per set format bit.
    const size_t valueSize = 2 * (std::popcount(format) + std::popcount<unsigned>(Word(subtable + 6)));
    const auto advanceIn = [&](size_t value) {
        // Words for lower format bits come first: with format 5 one word precedes the advance. The
        // cast restores the sign, so 0xFFCE reads as -50.
        return static_cast<int16_t>(Word(value + 2 * std::popcount(format & (hasAdvance - 1))));
    };
    if (Word(subtable) == 2) { // a matrix of glyph classes
        const size_t row = ClassOf(Follow(subtable, 8), left);
        // With 5 classes on the right and two-byte values, row 2 and class 3 give entry 2 * 5 + 3
        // = 13, at byte 16 + 26 = 42.
        return advanceIn(subtable + 16 +
                         (row * Word(subtable + 14) + ClassOf(Follow(subtable, 10), right)) * valueSize);
    }
    // The coverage index picks the left glyph's own list, whose entries are the right glyph
    // followed by the values.
    const size_t pairs = Follow(subtable, 10 + 2 * *covered);
    for (int index = 0; index < Word(pairs); ++index)
        if (const size_t pair = pairs + 2 + index * (2 + valueSize); Word(pair) == right)
            return advanceIn(pair + 2);
    return std::nullopt;
}

std::optional<int> PairKerning::CoverageIndex(size_t coverage, int glyph) const {
    if (Word(coverage) == 2) {
        const std::optional<size_t> range = FindRange(coverage, glyph);
        // A range of glyphs 10 to 19 whose first index is 5 gives glyph 12 the index 5 + 12 - 10 =
        // 7.
        return range ? std::optional(Word(*range + 4) + glyph - Word(*range)) : std::nullopt;
    }
    // Glyphs are listed in ascending order, so the search stops at the first larger one.
    for (int index = 0; index < Word(coverage + 2) && Word(coverage + 4 + 2 * index) <= glyph; ++index)
        if (Word(coverage + 4 + 2 * index) == glyph)
            return index;
    return std::nullopt;
}

int PairKerning::ClassOf(size_t classes, int glyph) const {
    if (Word(classes) == 2) {
        const std::optional<size_t> range = FindRange(classes, glyph);
        return range ? Word(*range + 4) : 0;
    }
    // The classes cover a run of glyphs from a first one; a glyph outside it belongs to class 0.
    const int index = glyph - Word(classes + 2);
    return index >= 0 && index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
}

std::optional<size_t> PairKerning::FindRange(size_t list, int glyph) const {
    // Ranges are sorted and do not overlap, so only the first one ending at or after the glyph can
    // contain it.
    for (int index = 0; index < Word(list + 2); ++index)
        if (const size_t range = list + 4 + 6 * index; glyph <= Word(range + 2))
            return glyph >= Word(range) ? std::optional(range) : std::nullopt;
    return std::nullopt;
}

} // namespace engine
