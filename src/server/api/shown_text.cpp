#include "server/api/shown_text.h"

#include "engine/base/json/json.h"
#include "engine/base/text/text.h"

#include <algorithm>
#include <span>
#include <utility>

namespace server {
namespace {

/// Enough for the marks that a letter of any script stacks; a heap of them is only there to deface.
constexpr int mostMarksInARow = 3;

using Range = std::pair<char32_t, char32_t>;

constexpr Range controls[] = {{0x00, 0x1f}, {0x7f, 0x9f}, {0x2028, 0x2029}};
constexpr Range directionChanges[] = {{0x061c, 0x061c}, {0x200e, 0x200f}, {0x202a, 0x202e}, {0x2066, 0x2069}};
/// The marks that combine with the letter before them, in the blocks of diacritics and of the scripts whose marks
/// are piled up most often.
constexpr Range combiningMarks[] = {
    {0x0300, 0x036f}, {0x0483, 0x0489}, {0x0591, 0x05bd}, {0x05bf, 0x05bf}, {0x05c1, 0x05c2}, {0x05c4, 0x05c5},
    {0x05c7, 0x05c7}, {0x0610, 0x061a}, {0x064b, 0x065f}, {0x0670, 0x0670}, {0x06d6, 0x06dc}, {0x06df, 0x06e4},
    {0x06e7, 0x06e8}, {0x06ea, 0x06ed}, {0x0e31, 0x0e31}, {0x0e34, 0x0e3a}, {0x0e47, 0x0e4e}, {0x1ab0, 0x1aff},
    {0x1dc0, 0x1dff}, {0x20d0, 0x20ff}, {0xfe20, 0xfe2f},
};

bool IsIn(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(
        ranges, [&](const Range& range) { return character >= range.first && character <= range.second; });
}

} // namespace

bool IsFitToShow(std::string_view text) {
    if (!engine::IsValidUtf8(text))
        return false;
    int marksInARow = 0;
    for (const char32_t character : engine::DecodeUtf8(text)) {
        if (IsIn(controls, character) || IsIn(directionChanges, character))
            return false;
        marksInARow = IsIn(combiningMarks, character) ? marksInARow + 1 : 0;
        if (marksInARow > mostMarksInARow)
            return false;
    }
    return true;
}

bool IsFitToShowThroughout(const engine::Json& value) {
    if (value.IsText())
        return IsFitToShow(value.AsText());
    if (value.IsArray())
        return std::ranges::all_of(value.AsArray(), IsFitToShowThroughout);
    if (value.IsObject())
        return std::ranges::all_of(value.AsObject(), [](const auto& member) {
            return IsFitToShow(member.first) && IsFitToShowThroughout(member.second);
        });
    return true;
}

} // namespace server
