/*
 * Derives a frame's texture coordinates and scale from its pixel rectangle, and keeps a zero or
 * negative texture or scene side from being divided by.
 */
#include "engine/gpu/texture/Frame.h"

void Frame::setUv(int textureWidth, int textureHeight) {
    const double w = textureWidth > 0 ? textureWidth : 1;
    const double h = textureHeight > 0 ? textureHeight : 1;
    uvx = x / w;
    uvy = y / h;
    // With x 64 and width 32 in a texture 128 wide, uvx is 0.5 and uvRight 0.75.
    uvRight = (double(x) + width) / w;
    uvBottom = (double(y) + height) / h;
}

void Frame::setScale(int sceneWidth, int sceneHeight) {
    sx = sceneWidth > 0 ? double(width) / sceneWidth : 0;
    sy = sceneHeight > 0 ? double(height) / sceneHeight : 0;
}

void Frame::setWholeImage(int textureWidth, int textureHeight, int sceneWidth, int sceneHeight) {
    sound.clear();
    x = y = 0;
    width = textureWidth;
    height = textureHeight;
    uvx = uvy = 0;
    uvRight = uvBottom = 1;
    startX = startY = 0;
    nx = textureWidth / 2.0;
    ny = textureHeight / 2.0;
    setScale(sceneWidth, sceneHeight);
}
