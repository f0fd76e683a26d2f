/*
 * Joins pieces of GLSL into programs, compiles each pairing of source and features once, and hands
 * it back already in use, ready for its uniforms.
 */
#include "engine/render/shaders/shader_library.h"

#include "engine/base/text/enum_name.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

std::string Join(const std::vector<std::string_view>& pieces, Features features) {
    std::string text;
    // Every feature is defined, as 0 or 1, since the shaders also use the names as numbers, as in
    // `Blended == 1`. An #ifdef would therefore hold for all of them.
    for (const auto& [feature, name] : Enumerators<Feature>())
        text += fmt::format("#define {} {:d}\n", name, features.Has(feature));
    text += shaders::viewBlock;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

void Connect(const gl::Program& program) {
    program.Use();
    for (const auto& [unit, name] : Enumerators<Unit>())
        program.Set(fmt::format("u{}", name), UnitIndex(unit));
    if (const GLuint block = glGetUniformBlockIndex(program.Name(), "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program.Name(), block, ShaderLibrary::viewBinding);
}

} // namespace

const gl::Program& ShaderLibrary::Use(const ShaderSource& source, Features features) {
    // The key is the address of the source, not its text, so a source has to stay in one place as
    // long as the library does.
    const std::pair key(&source, features);
    auto known = programs.find(key);
    if (known == programs.end()) {
        known = programs.try_emplace(key, Join(source.vertex, features), Join(source.fragment, features)).first;
        Connect(known->second);
    }
    known->second.Use();
    return known->second;
}

} // namespace engine
