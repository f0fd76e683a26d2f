#pragma once

#include "bake/sound/patch.h"

#include <map>
#include <string>

namespace bake {

/// A piece of music: instruments, the lines that they play, and sections that put lines together.
struct Song {
    /// A row of sixteenth notes, parted by blanks, that repeats for as long as its section lasts:
    /// "Eb2" is a note and "C4+E4+G4" a chord; "x" strikes a drum; "-" holds the step before and "." rests.
    /// A trailing "," plays a step softly, and "|" between bars is only for the eye.
    struct Line {
        std::string instrument;
        std::string notes;
        float gain = 1;
        float pan = 0; ///< -1 is left, 1 right

        void Describe(Fields& fields);
    };

    struct Section {
        int bars = 4;
        std::vector<std::string> lines;

        void Describe(Fields& fields);
    };

    std::string address;
    float tempo = 90; ///< beats a minute
    float swing = 0;  ///< how late every second sixteenth comes, as a fraction of one
    float peak = 0.9f;
    std::map<std::string, Line> lines;
    std::vector<Section> sections;

    void Describe(Fields& fields);
};

using Instruments = std::map<std::string, Patch>;

/// Stereo, interleaved.
std::vector<float> Render(const Song& song, const Instruments& instruments);

} // namespace bake
