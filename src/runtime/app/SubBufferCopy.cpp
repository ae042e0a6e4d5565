#include "runtime/app/SubBufferCopy.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <epoxy/glx.h>

namespace rt {

std::unique_ptr<SubBufferCopy> SubBufferCopy::find(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    // SDL may have made an EGL context on X11; asked first, epoxy answers
    // without loading a GLX library that is not there.
    if (!display || !epoxy_has_glx(display) || !glXGetCurrentContext()) return nullptr;
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!drawable || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(display, drawable));
}

void SubBufferCopy::copy(const PixelRect& area, int height) const {
    if (area.empty()) return;
    // GL counts rows from the bottom.
    glXCopySubBufferMESA(static_cast<Display*>(display_), drawable_, area.x, height - area.y - area.height,
                         area.width, area.height);
}

void SubBufferCopy::resized() const {
    glXSwapBuffers(static_cast<Display*>(display_), drawable_);
}

}  // namespace rt
