#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace rt {

// A text part of a skin symbol as its library wrote it, with the skin
// defaults filled in: what each TextField made from it is set to.
struct SkinTextDef {
    std::string content;
    bool html = false;
    TextFormat format;
    double width = 100;
    double height = 26;
    TextFieldType type = TextFieldType::Dynamic;
    TextFieldAutoSize autoSize = TextFieldAutoSize::None;
    bool wordWrap = false;
    bool multiline = false;
    bool selectable = false;
    bool password = false;
    int maxChars = 0;
    std::optional<std::string> restrict;
    bool border = false;
    uint32_t borderColor = 0x000000;
    bool background = false;
    uint32_t backgroundColor = 0xFFFFFF;
};

}  // namespace rt
