#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

// The few text and part operations every skill and cultivation screen
// repeats: a name in its quality colour (escaped, since the names come in
// the server's tables), a coloured run of markup, a text part written and
// given the UI font, and a clip part sent to a frame. Parts missing from a
// skin are skipped: the names are the contract, a skin that breaks it shows
// less but never fails.
class SkillText {
public:
    // <FONT COLOR="#rrggbb">name</FONT> in the colour of quality 1 to 6.
    static std::string qualityName(std::string_view name, int quality);
    // <FONT COLOR="colour">text</FONT>; the text is markup already.
    static std::string font(std::string_view colour, std::string_view text);
    // The text part `name` of `in`, set as plain text or as markup, then the UI font.
    static void set(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name,
                    std::string_view text, bool html = false);
    // The clip part `name` of `in` to `frame`; the clip, or null.
    static std::shared_ptr<rt::MovieClip> gotoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& in,
                                                    std::string_view name, int frame);
    static void detach(const std::shared_ptr<rt::DisplayObject>& part);
};
