/*
 * Handles UTF-8 text and small string chores. Validation, decoding, counting and prefixes all step
 * through TakeCharacter, so they agree on what one character is and treat a damaged byte as a unit
 * of its own. Case changes decode, shift characters by table and encode again; the remaining
 * functions work on bytes.
 */
#include "engine/base/text/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Takes one character off the front of a text that is not empty. On damage it takes one byte and gives nothing.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the sequence length: 0xe2 is 11100010, three ones, so two bytes
    // follow. A stray continuation byte gives 0 and is refused.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size())
        return std::nullopt;
    // The mask keeps the lead's payload bits. For e2 82 ac it leaves 2, and the loop makes that
    // 0x82 and then 0x20ac, the euro sign.
    char32_t character = lead & (0x3f >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xc0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3f);
    }

    // Refuses characters spelled longer than needed: c0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    constexpr char32_t leastForLength[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < leastForLength[following] || character > 0x10ffff || isSurrogate)
        return std::nullopt;
    // The following bytes are taken only after every check, so that after damage the next call
    // looks at them afresh.
    text.remove_prefix(following);
    return character;
}

// A run of letters whose upper and lower forms lie at a constant distance.
struct Alphabet {
    char32_t firstUpper;
    char32_t firstLower;
    char32_t count;
};
// The accented Latin letters form two runs because the multiplication and division signs sit
// between them and must not change.
constexpr Alphabet alphabets[] = {
    {U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7}, {U'А', U'а', 32}, {U'Ѐ', U'ѐ', 16}};

std::string ChangeCase(std::string_view text, char32_t Alphabet::* from, char32_t Alphabet::* to) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters)
        for (const Alphabet& alphabet : alphabets)
            if (character - alphabet.*from < alphabet.count)
                character += alphabet.*to - alphabet.*from;
    return EncodeUtf8(characters);
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    while (!text.empty())
        if (!TakeCharacter(text))
            return false;
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // Each damaged byte becomes its own replacement character: a cut-off e2 82 gives two.
    while (!text.empty())
        characters += TakeCharacter(text).value_or(U'\ufffd');
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr uint8_t leadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        // Counts the continuation bytes. 0x20ac passes two thresholds, so the lead is 0xe0 | 2 =
        // 0xe2, followed by 0x82 and 0xac.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(leadMarks[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
    }
    return text;
}

size_t TextLength(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length)
        TakeCharacter(text);
    return length;
}

// The result views the caller's bytes, so it lasts only as long as they do. The cut falls between
// characters, and a text shorter than the length comes back whole.
std::string_view TextPrefix(std::string_view text, size_t length) {
    std::string_view rest = text;
    for (; length > 0 && !rest.empty(); --length)
        TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, &Alphabet::firstUpper, &Alphabet::firstLower);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, &Alphabet::firstLower, &Alphabet::firstUpper);
}

// Folds only ASCII letters, byte by byte; accented and Cyrillic letters must match exactly, unlike
// in ToLower.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Yields one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string EscapeForUrl(std::string_view text) {
    std::string escaped;
    // Works on UTF-8 bytes, unsigned so that those above 0x7f format as two hex digits: é becomes
    // %C3%A9.
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba". An empty
    // pattern would match forever, so it leaves the text as it is.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string WithoutMarkup(std::string_view text) {
    const auto isMarkup = [](std::string_view tag) {
        // A bare "color=" is six characters long and names no color, so it stays as text.
        return tag == "b" || tag == "/b" || tag == "/color" || (tag.starts_with("color=") && tag.size() > 6);
    };
    std::string result;
    for (size_t open; (open = text.find('<')) != text.npos;) {
        const size_t close = text.find('>', open);
        if (close == text.npos)
            break;
        const bool drop = isMarkup(text.substr(open + 1, close - open - 1));
        // A known tag is cut out, while any other bracketed text is copied with its brackets. "a
        // <b>x</b>" becomes "a x".
        result.append(text.substr(0, drop ? open : close + 1));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace engine
