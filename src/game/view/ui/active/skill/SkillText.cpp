/*
 * Small helpers that write a text field, send a clip to a frame or take a part off the display,
 * each passing over a null container or part.
 */
#include "game/view/ui/active/skill/SkillText.h"

#include "engine/util/StringUtil.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

std::string SkillText::qualityName(std::string_view name, int quality) {
    return UiConfig::qualityText(name, quality);
}

std::string SkillText::font(std::string_view colour, std::string_view text) {
    // The arguments change places: colour comes first here, text first in setColor. Both are
    // string views, so a caller who swaps them still compiles.
    return StringUtil::setColor(text, colour);
}

void SkillText::set(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name,
                    std::string_view text, bool html) {
    auto field = in ? in->getChild<rt::TextField>(name) : nullptr;
    if (!field) return;
    if (html) {
        field->setHtmlText(text);
    } else {
        field->setText(text);
    }
    UiConfig::setTextFont(*field);
}

std::shared_ptr<rt::MovieClip> SkillText::gotoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& in,
                                                    std::string_view name, int frame) {
    auto clip = in ? in->getChild<rt::MovieClip>(name) : nullptr;
    // Nothing clamps the frame here, so a caller with a zero-based index adds the 1 itself.
    if (clip) clip->gotoAndStop(frame);
    return clip;
}

void SkillText::detach(const std::shared_ptr<rt::DisplayObject>& part) {
    // A part with no parent is left as it is, so detaching twice does no harm.
    if (part && part->parent()) part->parent()->removeChild(part.get());
}
