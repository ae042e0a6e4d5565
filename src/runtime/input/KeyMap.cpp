/*
 * Translates an SDL key symbol into a runtime key code and, separately, into the character the key
 * types. Both lookups try contiguous ranges and small tables in turn, with 0 meaning "no match
 * here", so a table can hand over to the next. They share one table, for keys whose code and
 * character are the same number. No state is kept: the modifier bits come in with the call and
 * affect the character only.
 */
#include "runtime/input/KeyMap.h"

#include <SDL2/SDL_keyboard.h>

namespace rt {

namespace {

// Signs of the US layout, by SDL symbol, as the runtime numbers them.
uint32_t signCode(int32_t sym) {
    switch (sym) {
        case SDLK_SEMICOLON:
            return 186;
        case SDLK_EQUALS:
            return 187;
        case SDLK_COMMA:
            return 188;
        case SDLK_MINUS:
            return 189;
        case SDLK_PERIOD:
            return 190;
        case SDLK_SLASH:
            return 191;
        case SDLK_BACKQUOTE:
            return 192;
        case SDLK_LEFTBRACKET:
            return 219;
        case SDLK_BACKSLASH:
            return 220;
        case SDLK_RIGHTBRACKET:
            return 221;
        case SDLK_QUOTE:
            return 222;
        default:
            return 0;
    }
}

// The keys that type a character of the same code as the key's own.
uint32_t typingCode(int32_t sym) {
    // Read by both keyCode and charCode, so an entry here sets both numbers. A key whose two
    // differ, such as Delete with code 46 and character 127, has to be handled apart.
    switch (sym) {
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_SPACE:
            return 32;
        default:
            return 0;
    }
}

// The last table keyCode tries, so its 0 is the final answer for an unknown key. Left and right
// modifier keys share one code.
uint32_t controlCode(int32_t sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyMap::BACK;
        case SDLK_F1:
        case SDLK_MENU:
            return KeyMap::MENU;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 17;
        case SDLK_LALT:
        case SDLK_RALT:
            return 18;
        case SDLK_PAUSE:
            return 19;
        case SDLK_CAPSLOCK:
            return 20;
        case SDLK_PAGEUP:
            return 33;
        case SDLK_PAGEDOWN:
            return 34;
        case SDLK_END:
            return 35;
        case SDLK_HOME:
            return 36;
        case SDLK_LEFT:
            return 37;
        case SDLK_UP:
            return 38;
        case SDLK_RIGHT:
            return 39;
        case SDLK_DOWN:
            return 40;
        case SDLK_INSERT:
            return 45;
        case SDLK_DELETE:
            return 46;
        case SDLK_KP_MULTIPLY:
            return 106;
        case SDLK_KP_PLUS:
            return 107;
        case SDLK_KP_MINUS:
            return 109;
        case SDLK_KP_PERIOD:
            return 110;
        case SDLK_KP_DIVIDE:
            return 111;
        case SDLK_NUMLOCKCLEAR:
            return 144;
        case SDLK_SCROLLLOCK:
            return 145;
        default:
            return 0;
    }
}

}  // namespace

uint32_t KeyMap::keyCode(int32_t sym) {
    // SDL letter symbols are lowercase ASCII: SDLK_c is 99, 2 past SDLK_a, and gives 67.
    if (sym >= SDLK_a && sym <= SDLK_z) return uint32_t(sym - SDLK_a) + 65;
    if (sym >= SDLK_0 && sym <= SDLK_9) return uint32_t(sym - SDLK_0) + 48;
    // SDL numbers the keypad 1 to 9 and then 0, so 0 can't join this range and is tested by
    // itself.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return uint32_t(sym - SDLK_KP_1) + 97;
    if (sym == SDLK_KP_0) return 96;
    // F1 is the menu key, so the function keys start at F2 (113).
    if (sym >= SDLK_F2 && sym <= SDLK_F12) return uint32_t(sym - SDLK_F2) + 113;
    // SDL's F13 symbol does not directly follow F12, so one range can't cover both, though the
    // codes run on from 123 to 124.
    if (sym >= SDLK_F13 && sym <= SDLK_F15) return uint32_t(sym - SDLK_F13) + 124;
    if (uint32_t code = signCode(sym)) return code;
    if (uint32_t code = typingCode(sym)) return code;
    return controlCode(sym);
}

uint32_t KeyMap::charCode(int32_t sym, uint16_t mod) {
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (sym >= SDLK_a && sym <= SDLK_z) {
        // Shift and Caps Lock cancel out: either one alone gives a capital, both together a small
        // letter.
        const bool upper = shift != ((mod & KMOD_CAPS) != 0);
        return uint32_t(upper ? sym - 32 : sym);
    }
    if (uint32_t code = typingCode(sym)) return code;
    if (sym == SDLK_DELETE) return 127;
    // Placed after the letters and typing keys, so Shift+Space still gives 32, while Shift+1 gives
    // 0.
    if (shift) return 0;
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return uint32_t(sym - SDLK_KP_1) + '1';
    if (sym == SDLK_KP_0) return '0';
    // The remaining printable symbols are their own ASCII characters.
    if (sym > 32 && sym < 127) return uint32_t(sym);
    return 0;
}

}  // namespace rt
