#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text/FormattedText.h"
#include "runtime/text/TextFormat.h"

namespace rt {

// The runtime's HTML subset, read into formatted text and written back.
//
//   <FONT COLOR="#FFC600" SIZE="20" FACE="..." LETTERSPACING="2">  character format
//   <B> <I> <U>                                                     bold, italic, underline
//   <BR>  <P ALIGN="center">                                        line break, paragraph
//   <TEXTFORMAT LEADING="10">                                       line spacing
//
// Tag and attribute names are read in any case. Colours are hexadecimal
// numbers with or without "#" ("#70dd" is 0x0070DD); SIZE may be relative
// ("+2", "-2"). Any other tag (IMG, A, SPAN, ...) is dropped with its
// attributes while its content stays, so markup never loads or links
// anything. Markup that is not a tag shows as text; an element left open
// lasts to the end; an end tag closes the nearest open element of its name
// and everything opened inside it. Nesting deeper than MAX_DEPTH is read as
// if the extra elements were absent.
//
// Without `multiline`, BR and P break no lines, as in the runtime's
// single-line fields. Line breaks in the text itself ("\n", "\r\n", "\r")
// always break, as "\n".
class HtmlText {
public:
    static constexpr size_t MAX_DEPTH = 32;

    // `base` is the format of text outside every element (a complete format).
    static FormattedText parse(std::string_view html, const TextFormat& base, bool multiline = true);
    // One <P ALIGN> per paragraph, FONT with every character field per run,
    // TEXTFORMAT where the leading is not 0; reads back to the same text.
    static std::string write(const FormattedText& text);

    // A hexadecimal colour with or without "#" or "0x"; null when it is not one.
    static std::optional<uint32_t> parseColor(std::u32string_view value);
};

}  // namespace rt
