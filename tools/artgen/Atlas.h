#pragma once

#include <string>
#include <vector>

#include "ArtOutput.h"

namespace artgen {

class Canvas;

// Texture sets as the GPU layer reads them: a description "NAME.xml" that
// cuts frames out of the image "NAME.png" beside it.
class Atlas {
public:
    struct Frame {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // path is the description's load path without ".xml" ("ui/loading/bg_6").
    // The picture is one frame the size of the canvas's picture. centerX and
    // centerY place its top-left corner relative to the sprite's position
    // (the sprite's position is the corner by default): a figure that stands
    // on its origin gives (-width / 2, -height), and a mirrored sprite then
    // flips about that origin and stays in place.
    static void single(ArtOutput& out, ArtOutput::Place place, const std::string& path, Canvas& picture,
                       int centerX = 0, int centerY = 0);
    static void frames(ArtOutput& out, ArtOutput::Place place, const std::string& path, Canvas& sheet,
                       const std::vector<Frame>& frames, int centerX = 0, int centerY = 0);
};

}  // namespace artgen
