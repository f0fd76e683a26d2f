/*
 * Compiles and links a pair of shaders and sets their uniforms by name. The constructor attaches
 * both stages before linking, and throws the driver's log if a step fails. Every Set() goes
 * through Locate(), which asks OpenGL once per name and then answers from a map.
 */
#include "engine/render/gl/program.h"

#include "engine/base/errors.h"

#include <epoxy/gl.h>

namespace engine::gl {
namespace {

// GLSL requires the version line to come before anything else, so sources must not bring their
// own.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = fmt::format("{}{}", preamble, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The deletion is put off while the shader is attached, so its status and log can still be
    // read below.
    glDeleteShader(shader); // it lives on until the program goes

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // The handle is already built when this leaves the constructor, so its destructor deletes
        // the program and, with it, the attached shaders.
        throw Error("A shader does not compile: {}", log);
    }
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    Attach(Name(), GL_VERTEX_SHADER, vertexSource);
    Attach(Name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(Name());

    GLint linked = 0;
    glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(Name(), sizeof log, nullptr, log);
        throw Error("A shader does not link: {}", log);
    }
}

void Program::Use() const {
    glUseProgram(Name());
}

void Program::Set(std::string_view uniform, int value) const {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(std::string_view uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) const {
    // An empty span has no front element to point at, so the uniform then keeps its former values.
    if (!values.empty())
        glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view uniform, const Mat3& value) const {
    // The matrices are stored column by column, as OpenGL expects, so GL_FALSE asks for no
    // transposing.
    glUniformMatrix3fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

int Program::Locate(std::string_view uniform) const {
    // The map's transparent comparison finds a string_view without building a string.
    if (const auto known = locations.find(uniform); known != locations.end())
        return known->second;
    const std::string name(uniform);
    // OpenGL needs a terminated name, hence the copy. For an unknown name the answer is -1, which
    // is kept as well and which the glUniform calls ignore.
    return locations[name] = glGetUniformLocation(Name(), name.c_str());
}

} // namespace engine::gl
