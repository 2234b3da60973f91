/*
 * Builds the program that textures and tints quads, from one pair of sources shared by three GLSL
 * dialects. `build` picks the profile's preambles, creates both stages through `attach`, fixes the
 * attribute numbers and links. It needs a current GL context, and the caller owns the program it
 * returns.
 */
#include "platform/render/GlShader.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <epoxy/gl.h>

namespace qel::GlShader {
namespace {

// With an x scale of 0.0025 and an offset of -1, pixel 400 lands at 0, the middle of clip space; a
// negative scale mirrors the picture.
constexpr const char* VERTEX_SOURCE = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 cornerCoordinates;
attribute vec4 cornerTint;
varying vec2 coordinates;
varying vec4 tint;
void main() {
    coordinates = cornerCoordinates;
    tint = cornerTint;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SOURCE = R"(
uniform sampler2D page;
varying vec2 coordinates;
varying vec4 tint;
void main() {
    PIXEL = texture2D(page, coordinates) * tint;
})";

/// What goes in front of each source to make it valid for a profile.
struct Dialect {
    // `#version` has to come before any other code, so these go ahead of the source.
    const char* vertex;
    // Also settles what `PIXEL` is: a declared output in 3.3 core, `gl_FragColor` in the others.
    const char* fragment;
};

/// In the order of `GpuProfile`.
constexpr Dialect DIALECTS[] = {
    {"#version 330 core\n#define attribute in\n#define varying out\n",
     "#version 330 core\n#define varying in\n#define texture2D texture\nout vec4 PIXEL;\n"},
    {"#version 120\n", "#version 120\n#define PIXEL gl_FragColor\n"},
    // Medium precision cannot tell the pixels of a large page apart.
    {"#version 100\n", "#version 100\n#define PIXEL gl_FragColor\n"
                       "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n"
                       "#else\nprecision mediump float;\n#endif\n"},
};

void attach(GLuint program, GLenum stage, const char* preamble, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {preamble, source};
    glShaderSource(shader, 2, pieces, nullptr);
    // The status is not queried here: a stage that fails to compile makes the link in `build`
    // fail.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which GL keeps for as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

unsigned build(GpuProfile profile) {
    const Dialect& dialect = DIALECTS[static_cast<int>(profile)];
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, dialect.vertex, VERTEX_SOURCE);
    attach(program, GL_FRAGMENT_SHADER, dialect.fragment, FRAGMENT_SOURCE);
    // Locations take effect at the next link, so they are bound before `glLinkProgram`.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXTURE_COORDINATES, "cornerCoordinates");
    glBindAttribLocation(program, TINT, "cornerTint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // A longer log is cut to 1023 characters.
        char complaint[1024] = "";
        glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
        glDeleteProgram(program);
        throw Error(concat("The graphics driver refused the shaders: ", complaint));
    }
    return program;
}

} // namespace qel::GlShader
