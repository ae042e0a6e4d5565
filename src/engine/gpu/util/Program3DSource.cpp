/*
 * Holds the sprite shaders' text; the vertex output uv must match the name and type of both
 * fragment inputs, or the programs won't link.
 */
#include "engine/gpu/util/Program3DSource.h"

// GLSL ES needs #version on the very first line, so the text starts right after the parenthesis.
const std::string_view Program3DSource::VERTEX = R"(#version 300 es
in vec4 va0;
in vec2 va1;
uniform vec4 vc[4];
out vec2 uv;
void main() {
    gl_Position = vec4(dot(vc[0], va0), dot(vc[1], va0), dot(vc[2], va0), dot(vc[3], va0));
    uv = va1;
}
)";

const std::string_view Program3DSource::PLAIN = R"(#version 300 es
precision mediump float;
uniform sampler2D fs0;
in vec2 uv;
out vec4 colour;
void main() {
    colour = texture(fs0, uv);
}
)";

const std::string_view Program3DSource::TINTED = R"(#version 300 es
precision mediump float;
uniform sampler2D fs0;
uniform vec4 fc[1];
in vec2 uv;
out vec4 colour;
void main() {
    colour = texture(fs0, uv) * fc[0];
}
)";
