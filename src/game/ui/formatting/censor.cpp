/*
 * Replaces blacklisted words with asterisks, one for each character, unless a whitelisted word in
 * the text spares them. The text is checked as written, then with digits read as letters, with
 * digits left out, and backwards, each pass working on the result of the one before. All passes
 * end in the same plain check, which may start the whole sequence over on a shorter text.
 */
#include "game/ui/formatting/censor.h"

#include "engine/base/system/folders.h"
#include "engine/base/text/text.h"

namespace game {
namespace {

std::vector<std::string> ReadWords(const char* file) {
    std::vector<std::string> words = Split(ReplaceAll(ReadTextFile(ContentFolder() / file), "\r", "\n"), '\n');
    // An empty word would be found in every text, and `Mask` would never move past it.
    std::erase(words, "");
    return words;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// Works on decoded characters, since reversing bytes would break those that take several.
std::string Reverse(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

// Searches the lowered copy but writes into the original, so the case of the rest survives:
// "xBADx" with "bad" gives "x***x". Lowering must keep the number of characters, and `word` must
// be lower case and not empty.
std::string Mask(std::string_view text, std::string_view word) {
    std::u32string characters = DecodeUtf8(text);
    const std::u32string lowered = DecodeUtf8(ToLower(text));
    const std::u32string wanted = DecodeUtf8(word);
    for (size_t at = 0; (at = lowered.find(wanted, at)) != lowered.npos; at += wanted.size())
        characters.replace(at, wanted.size(), wanted.size(), U'*');
    return EncodeUtf8(characters);
}

} // namespace

/// One call of `CensorText`. Each whitelisted word makes it start over on a shorter text, and every disguise does so
/// again, so it remembers what it has worked out.
class Censor::Run {
public:
    explicit Run(const Censor& lists) : lists(lists) {}

    std::string CensorText(const std::string& text) {
        if (const auto known = results.find(text); known != results.end())
            return known->second;
        return results[text] = CheckForReverses(CheckNumbers(CheckForLeet(CheckThisText(text))));
    }

private:
    std::string CheckThisText(std::string text) {
        for (const std::string& word : lists.censoredWords) {
            if (!Contains(ToLower(text), word))
                continue;
            // Searched from the end, so the last listed match wins. Unlike the blacklist, it is
            // compared with the case as typed.
            const auto spared = std::find_if(lists.okWords.rbegin(), lists.okWords.rend(),
                                             [&](const std::string& ok) { return Contains(text, ok); });
            text = spared == lists.okWords.rend() ? Mask(text, word) : CensorAround(text, *spared);
        }
        return text;
    }

    std::string CensorAround(const std::string& text, const std::string& spared) {
        // Kept as a length from `TextLength` and turned back into bytes below, because an asterisk
        // may be shorter than the character it replaces.
        const size_t position = TextLength(text.substr(0, text.find(spared)));
        std::string rest = CensorText(ReplaceAll(text, spared, ""));
        return rest.insert(TextPrefix(rest, position).size(), spared);
    }

    // Each digit is an index into `letters`, so 4 becomes "a" and "b4d" is checked as "bad"; 2 and
    // 6 stay as they are. Without an asterisk in the result, the input is returned with its
    // digits.
    std::string CheckForLeet(const std::string& input) {
        for (const std::string_view letters : {"oi2eas6tbg", "ol2eas6tbg"}) { // 1 may stand for either
            std::string reading = input;
            for (char& character : reading)
                if (character >= '0' && character <= '9')
                    character = letters[character - '0'];
            if (std::string masked = CheckThisText(reading); Contains(masked, "*"))
                return masked;
        }
        return input;
    }

    // Catches "b1a2d" as "bad". When something is masked, the text comes back without any of its
    // digits.
    std::string CheckForInterspersedNumbers(const std::string& input) {
        std::string letters = input;
        std::erase_if(letters, [](char character) { return character >= '0' && character <= '9'; });
        const std::string masked = CheckThisText(letters);
        return Contains(masked, "*") ? masked : input;
    }

    std::string CheckNumbers(const std::string& input) { return CheckForInterspersedNumbers(CheckForLeet(input)); }

    // The second `Reverse` restores the reading order, and the last check runs on the text as the
    // player will see it.
    std::string CheckForReverses(const std::string& input) {
        return CheckThisText(Reverse(CheckNumbers(CheckThisText(Reverse(input)))));
    }

    const Censor& lists;
    std::map<std::string, std::string> results;
};

Censor::Censor(std::vector<std::string> censoredWords, std::vector<std::string> okWords)
    : censoredWords(std::move(censoredWords)), okWords(std::move(okWords)) {}

Censor Censor::Load() {
    return {ReadWords("texts/profanity-blacklist.txt"), ReadWords("texts/profanity-whitelist.txt")};
}

// A new `Run` for each call, so remembered results do not outlive it.
std::string Censor::CensorText(const std::string& text) const {
    return Run(*this).CensorText(text);
}

} // namespace game
