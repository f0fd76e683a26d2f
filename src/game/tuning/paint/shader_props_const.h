#pragma once

#include "game/prelude.h"

namespace game {

/// The names by which a paint slot reaches the properties of its material.
struct ShaderPropsConst {
    static constexpr char ColorProp[] = "_Color";
    static constexpr char SpecColorProp[] = "_SpecColor";
    static constexpr char BaseTextureProp[] = "_BaseMap";
    static constexpr char DetailMultiplerProp[] = "_DetailMultipler";
    static constexpr char MetallicProp[] = "_Metallic";
    static constexpr char SmoothnessProp[] = "_Smoothness";
};

} // namespace game
