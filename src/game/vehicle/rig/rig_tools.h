#pragma once

#include "engine/math/math_json.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

/// Aids for whoever lays out a rig by hand.

namespace game {

/// One group of a rig and where it stands in its parent.
struct SuspensionSaverPositions {
    Vec3 pos;
    std::string pathToFind; ///< below the car's root
    Ref<Node> transform;    ///< found by the last save or load

    // A path that finds nothing below `root` is an error.
    void SavePosition(const Node& root);
    void Load(const Node& root);

    void Describe(Fields& fields) {
        fields("pos", pos);
        fields("pathToFind", pathToFind);
    }
};

/// Carries the local positions of a rig's groups from one car to another through the clipboard, as text.
class SuspensionRuntimeSaver : public Component {
public:
    /// The six groups, front before back.
    void FindSuspension();
    void Save();
    /// Bad text is logged, and then nothing moves.
    void Load();
    std::string SaveText();
    void LoadText(std::string_view text);
    /// Back to where a new template has its rims.
    void ResetPositionsRimParrent();

    std::vector<SuspensionSaverPositions> positions;
};

/// Euler angles, in degrees, of a hand-laid rear arm pointing up, level and down on each side.
struct SuspensionConstants {
    static constexpr Vec3 upRotateLeft{0, 240, 270};
    static constexpr Vec3 normalRotateLeft{0, 270, 270};
    static constexpr Vec3 downRotateLeft{0, 300, 270};
    static constexpr Vec3 upRotateRight{0, 120, 90};
    static constexpr Vec3 normalRotateRight{0, 90, 90};
    static constexpr Vec3 downRotateRight{0, 60, 90};
};

/// A joint of a rear suspension that is kept where its twin is, mirrored in the world.
struct MirrorTransforms {
    MirrorTransforms(const Node& root, std::string_view current, std::string_view target);

    Ref<Node> currentTransform;
    Ref<Node> targetTransform;
};

/// Puts the left joints of a hand-laid rear suspension where their right twins are.
class SymmetrizeBackUpSuspension : public Component {
public:
    void AddMirrorTransforms();
    /// Finds the pairs the first time.
    void SetMirrorPosition();

    std::vector<MirrorTransforms> mirrors;
    bool mirrorX = true;
    bool mirrorY = false;
    bool mirrorZ = false;
};

} // namespace game
