/*
 * Plays a song into interleaved stereo samples. For each section in turn, the lines named there
 * are parsed from text into phrases of timed notes, and each phrase repeats until the section's
 * steps run out. Every note is added to a left and a right signal and, by the instrument's share,
 * to a common room signal. Only when all sections are in does the room signal become
 * reverberation, after which both ears are interleaved and scaled together.
 */
#include "bake/sound/song.h"

#include <tuple>

namespace bake {
namespace {

constexpr int stepsPerBar = 16;
constexpr float softGain = 0.45f;

struct Note {
    int step = 0;
    int length = 1;
    std::vector<float> pitches; ///< hertz
    float gain = 1;
};

struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

// The position in the search string is the semitone above C, so A is 9 and A4 gives exactly 440.
// "Eb2" has semitone 4, accidental -1 and octave 2: 440 * 2^(-2 - 6/12), about 77.8 hertz.
float Pitch(std::string_view name) {
    if (name == "x")
        return 1; // a drum's tones are given in hertz
    const size_t semitone = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = name.empty() ? std::nullopt : ParseNumber<int>(name.substr(accidental ? 2 : 1));
    if (semitone == name.npos || !octave)
        throw Error("\"{}\" is not a note", name);
    return 440 * std::exp2(static_cast<float>(*octave - 4) + (static_cast<float>(semitone) + accidental - 9) / 12);
}

Phrase ReadPhrase(std::string_view text) {
    Phrase phrase;
    for (std::string word : Split(text, ' ')) {
        if (word.empty() || word == "|")
            continue;
        // A "-" before the first note has nothing to lengthen, so it falls through and is refused
        // as a note name.
        if (word == "-" && !phrase.notes.empty()) {
            ++phrase.notes.back().length;
        } else if (word != ".") {
            Note& note = phrase.notes.emplace_back(phrase.steps);
            if (word.ends_with(',')) {
                word.pop_back();
                note.gain = softGain;
            }
            for (const std::string& name : Split(word, '+'))
                note.pitches.push_back(Pitch(name));
        }
        ++phrase.steps;
    }
    // PlayLine advances by this count, so zero would keep it looping forever.
    if (phrase.steps == 0 || phrase.steps % stepsPerBar != 0)
        throw Error("{} steps do not make whole bars", phrase.steps);
    return phrase;
}

template <class T>
const T& Named(const std::map<std::string, T>& table, const std::string& name) {
    if (!table.contains(name))
        throw Error("there is nothing named {}", name);
    return table.at(name);
}

class Sequencer {
public:
    Sequencer(const Song& song, const Instruments& instruments) : song(song), instruments(instruments) {}

    std::vector<float> Play() {
        int step = 0;
        for (const Song::Section& section : song.sections) {
            for (const std::string& name : section.lines) {
                try {
                    PlayLine(Named(song.lines, name), step, section.bars * stepsPerBar);
                } catch (const Error& error) {
                    throw Error("lines.{}: {}", name, error.what());
                }
            }
            step += section.bars * stepsPerBar;
        }
        return MixDown();
    }

private:
    void PlayLine(const Song::Line& line, int firstStep, int steps) {
        const Patch& instrument = Named(instruments, line.instrument);
        const Phrase phrase = ReadPhrase(line.notes);
        // The angle runs from 0 to a quarter turn, so the squares of both gains add up to 1 and
        // loudness stays even across the pan. In the middle each ear gets about 0.71.
        const float angle = (line.pan + 1) * pi / 4;
        for (int repeat = 0; repeat < steps; repeat += phrase.steps) {
            for (const Note& note : phrase.notes) {
                const int step = repeat + note.step;
                const float time = (firstStep + step + step % 2 * song.swing) * stepSeconds;
                // A phrase longer than its section is cut: of 32 steps in a one-bar section, the
                // first 16 sound. A note that starts in time may still ring past the end.
                for (size_t i = 0; step < steps && i < note.pitches.size(); ++i) {
                    const Signal& sound = Sound(instrument, note.pitches[i], note.length);
                    const float gain = line.gain * note.gain;
                    MixInto(ears[0], sound, time, gain * std::cos(angle));
                    MixInto(ears[1], sound, time, gain * std::sin(angle));
                    MixInto(room, sound, time, gain * instrument.room);
                }
            }
        }
    }

    // Renders each combination of instrument, pitch and length once and reuses it. Map entries
    // don't move, so the reference stays valid as more are added.
    const Signal& Sound(const Patch& instrument, float hertz, int steps) {
        const auto [entry, isNew] = rendered.try_emplace({&instrument, hertz, steps});
        const bool isDrum = hertz == 1;
        if (isNew)
            entry->second = RenderNote(instrument, hertz, isDrum ? instrument.seconds : steps * stepSeconds);
        return entry->second;
    }

    std::vector<float> MixDown() {
        for (int ear = 0; ear < 2; ++ear)
            MixInto(ears[ear], Reverberation(room, ear), 0);
        std::vector<float> stereo;
        for (size_t i = 0; i < ears[0].size(); ++i)
            stereo.insert(stereo.end(), {ears[0][i], ears[1][i]});
        // One factor for both ears keeps the balance between them.
        ScaleToPeak(stereo, song.peak);
        return stereo;
    }

    const Song& song;
    const Instruments& instruments;
    // Needs `song` to be declared above, since members are initialised in that order. At 120 beats
    // a minute a step lasts 0.125 seconds.
    const float stepSeconds = 60 / song.tempo / 4;
    std::map<std::tuple<const Patch*, float, int>, Signal> rendered;
    std::array<Signal, 2> ears;
    Signal room; ///< what is sent to the reverberation
};

} // namespace

void Song::Line::Describe(Fields& fields) {
    fields.Required("instrument", instrument);
    fields.Required("notes", notes);
    fields("gain", gain);
    fields("pan", pan);
}

void Song::Section::Describe(Fields& fields) {
    fields("bars", bars);
    fields.Required("lines", lines);
}

void Song::Describe(Fields& fields) {
    fields.Required("address", address);
    fields("tempo", tempo);
    fields("swing", swing);
    fields("peak", peak);
    fields.Required("lines", lines);
    fields.Required("sections", sections);
}

std::vector<float> Render(const Song& song, const Instruments& instruments) {
    return Sequencer(song, instruments).Play();
}

} // namespace bake
