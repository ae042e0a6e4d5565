#pragma once

#include <string>

// One animation frame of a texture: where its pixels lie in the image, the
// same rectangle as texture coordinates, and where and how large it is drawn
// relative to the sprite showing it. The texture cache builds the frames of a
// texture once (TextureData); sprites and the renderer only read them.
//
// The drawn rectangle is width x height logical units with its top-left
// corner at (startX, startY) from the sprite's position, its centre at
// (nx, ny). sx and sy are its half-extents in normalised device space: the
// frame's size over the logical scene size.
struct Frame {
    std::string sound;  // played while the frame is shown; empty: none
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double uvx = 0;
    double uvy = 0;
    double uvRight = 0;
    double uvBottom = 0;
    double sx = 0;
    double sy = 0;
    double nx = 0;
    double ny = 0;
    int startX = 0;
    int startY = 0;

    // The texture coordinates of the rectangle in a texture of that size.
    void setUv(int textureWidth, int textureHeight);
    // sx and sy for a logical scene of that size (0 while the scene has none).
    void setScale(int sceneWidth, int sceneHeight);
    // The one frame of a plain or drawn image: the whole texture, its
    // top-left corner at the sprite's position.
    void setWholeImage(int textureWidth, int textureHeight, int sceneWidth, int sceneHeight);
};
