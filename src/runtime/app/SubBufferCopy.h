#pragma once

#include <memory>

#include "runtime/render/PixelRect.h"

struct SDL_Window;

namespace rt {

// Shows changed areas of a window's back buffer without a swap, where the
// GL driver can copy a part of it to the screen (GLX's MESA_copy_sub_buffer,
// which the software drivers offer). A swap hands the display server every
// pixel of the window each frame; this hands it only what changed. The
// back buffer is then never swapped, so it keeps the last frame whole and
// takes only the areas that changed too.
//
// The X11 headers stay in the source file: their macros (Status, None,
// Bool) would clash with the runtime's own names.
class SubBufferCopy {
public:
    // Null where the window's current context is not GLX on X11 or the
    // driver lacks the copy.
    static std::unique_ptr<SubBufferCopy> find(SDL_Window* window);

    // area in framebuffer pixels from the top left, of a drawable height
    // pixels high.
    void copy(const PixelRect& area, int height) const;
    // The window took a new size. The driver learns a drawable's size only
    // at a swap: until then a copy is placed by the old height, and one
    // beyond the old size reaches outside the image the driver shares with
    // the X server, which refuses it (BadValue) and leaves the driver to
    // free that image twice. One swap, before anything is drawn at the new
    // size, lets the driver take the new size.
    void resized() const;

private:
    SubBufferCopy(void* display, unsigned long drawable) : display_(display), drawable_(drawable) {}

    void* display_;
    unsigned long drawable_;
};

}  // namespace rt
