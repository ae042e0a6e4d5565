#pragma once

#include <string_view>

// The GLSL ES sources of the sprite programs. Every program shares the
// vertex program: the quad's corner times the quad matrix, whose rows sit in
// vertex constants 0 to 3, and the texture coordinate passed on. The
// fragment programs sample texture unit 0 (linear, no mipmaps, clamped: the
// context's sampling for every texture) and either write the sample as it is
// or multiply it by fragment constant 0, the quad's colour factors.
//
// GLSL samples DXT1, DXT5 and BGRA textures alike, so the three texture
// kinds share these two fragment sources and their two programs; a run of
// quads binds a program only where the tint changes.
class Program3DSource {
public:
    static const std::string_view VERTEX;
    static const std::string_view PLAIN;
    static const std::string_view TINTED;
};
