#pragma once

#include <cstdint>

namespace rt {

// SDL's key symbols in the runtime's key codes, the ones KeyboardEvent
// carries: letters 65..90 whatever the case, digits 48..57, the numeric pad
// 96..111, F2..F15 113..126, the arrows 37..40, and so on.
//
// The phone keys have no key of their own on a desktop keyboard, so Esc
// stands for the back key and F1 for the menu key; both report the codes the
// mobile runtime gives them (BACK and MENU), and never a character. Android's
// own back and menu keys, when SDL reports them, map the same way.
class KeyMap {
public:
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t MENU = 16777234;

    // 0 for a key the runtime has no code for.
    static uint32_t keyCode(int32_t sym);
    // The character the key types with these SDL modifier bits (KMOD_*), for
    // the event's charCode; 0 for keys that type none. Only what does not
    // depend on the keyboard layout is given: a shifted digit or sign differs
    // between layouts, and the text itself arrives as text input anyway.
    static uint32_t charCode(int32_t sym, uint16_t mod);
};

}  // namespace rt
