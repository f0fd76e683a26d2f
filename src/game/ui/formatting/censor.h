#pragma once

#include "game/prelude.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// Masks bad words in what other players wrote, also when they are spelt with digits or backwards.
/// Get it from `DB`.
class Censor {
public:
    /// The blacklist is in lower case. A whitelisted word stays readable although it holds a blacklisted one.
    Censor(std::vector<std::string> censoredWords, std::vector<std::string> okWords);
    static Censor Load();

    std::string CensorText(const std::string& text) const;

private:
    class Run;

    std::vector<std::string> censoredWords;
    std::vector<std::string> okWords;
};

} // namespace game
