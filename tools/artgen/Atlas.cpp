/*
 * Builds a texture set as two files that share one path: XML listing the frames, and the PNG they
 * are cut from. A single picture goes through the same code as a sheet with one frame.
 */
#include "Atlas.h"

#include "Canvas.h"

namespace artgen {

namespace {

// The image is named without its folder: "ui/loading/bg_6" gives "bg_6".
std::string leaf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Atlas::single(ArtOutput& out, ArtOutput::Place place, const std::string& path, Canvas& picture,
                   int centerX, int centerY) {
    // The size is the drawn one, not the padded one, so the frame leaves the transparent padding
    // out.
    frames(out, place, path, picture, {{0, 0, picture.width(), picture.height()}}, centerX, centerY);
}

void Atlas::frames(ArtOutput& out, ArtOutput::Place place, const std::string& path, Canvas& sheet,
                   const std::vector<Frame>& frames, int centerX, int centerY) {
    std::string xml = "<TextureAtlas imagePath=\"" + leaf(path) + ".png\" centerX=\"" +
                      std::to_string(centerX) + "\" centerY=\"" + std::to_string(centerY) + "\">\n";
    for (const Frame& f : frames) {
        xml += "  <SubTexture x=\"" + std::to_string(f.x) + "\" y=\"" + std::to_string(f.y) + "\" width=\"" +
               std::to_string(f.width) + "\" height=\"" + std::to_string(f.height) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    out.put(place, path + ".xml", xml);
    out.put(place, path + ".png", sheet.png());
}

}  // namespace artgen
