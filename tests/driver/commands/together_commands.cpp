#include "driver/driver.h"

#include <thread>

namespace driver {
namespace {

/// Where a note of that text is left: its letters and digits.
Path NoteFile(const Driver& driver, const std::string& text) {
    if (driver.notes.empty())
        throw Error("notes are only left with --together and --notes");
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return driver.notes / (name + ".note");
}

/// `tell "C found the room full"`: what this player has seen that the others cannot, such as what the lobby said
/// to a player who is not in their room.
void Tell(Driver& driver, const Line& line) {
    WriteTextFile(NoteFile(driver, line[0].text), line[0].text, FileKind::Replaceable);
}

/// `hear "C found the room full"`: waits, playing on, until another player's script has told it. Two minutes of the
/// wall clock at most, as others take their time.
void Hear(Driver& driver, const Line& line) {
    const Path note = NoteFile(driver, line[0].text);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!std::filesystem::exists(note)) {
        if (std::chrono::steady_clock::now() > end)
            throw Error("nobody told it");
        driver.RunSeconds(0.5);
    }
}

const Command commands[] = {
    {"tell", &Tell},
    {"hear", &Hear},
};

} // namespace
} // namespace driver
