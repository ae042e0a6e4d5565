#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The small value types of the GPU context: texture formats, blend factors,
// faces, vertex stream formats and the scissor rectangle.
namespace rt::gpu {

// The three kinds of texture the sprite renderer samples. The tags are the
// texture cache's names for them, which also key its free pools.
enum class TextureFormat : uint8_t {
    Bgra,             // "bgra": uncompressed 32-bit colour with alpha
    Compressed,       // "compressed": DXT1 blocks, no alpha
    CompressedAlpha,  // "compressedAlpha": DXT5 blocks with alpha
};

constexpr std::string_view formatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::Bgra:
            return "bgra";
        case TextureFormat::Compressed:
            return "compressed";
        case TextureFormat::CompressedAlpha:
            return "compressedAlpha";
    }
    return "bgra";
}

constexpr std::optional<TextureFormat> formatFromName(std::string_view name) {
    if (name == "bgra") return TextureFormat::Bgra;
    if (name == "compressed") return TextureFormat::Compressed;
    if (name == "compressedAlpha") return TextureFormat::CompressedAlpha;
    return std::nullopt;
}

// How a sampler reads its texture between texels.
enum class SamplerFilter : uint8_t { Linear, Nearest };

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceAlpha,
    OneMinusSourceAlpha,
    SourceColor,
    OneMinusSourceColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

// Which triangles are culled. Clockwise on screen is the front face.
enum class TriangleFace : uint8_t { None, Front, Back, FrontAndBack };

// The layout of one vertex attribute: one to four floats, or four bytes read
// as normalised 0..1 values.
enum class VertexFormat : uint8_t { Float1, Float2, Float3, Float4, Bytes4 };

constexpr int vertexFormatSize32(VertexFormat format) {
    switch (format) {
        case VertexFormat::Float1:
            return 1;
        case VertexFormat::Float2:
            return 2;
        case VertexFormat::Float3:
            return 3;
        case VertexFormat::Float4:
            return 4;
        case VertexFormat::Bytes4:
            return 1;
    }
    return 1;
}

// Which constant bank a register index refers to: "vc" or "fc".
enum class ProgramType : uint8_t { Vertex, Fragment };

// In back-buffer pixels, origin at the top-left corner, y downward.
struct ScissorRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScissorRect&) const = default;
};

}  // namespace rt::gpu
