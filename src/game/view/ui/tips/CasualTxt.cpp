/*
 * Shows short texts in a ring of three reused fields, each with a timer that takes its text away
 * after 1000 ms. add writes into the slot at index_ and then moves index_ on, while remove empties
 * a slot and clears its timer. init has to run first, since it makes the fields and remembers the
 * parent.
 */
#include "game/view/ui/tips/CasualTxt.h"

#include <cstdio>
#include <string>

#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/text/TextField.h"

void CasualTxt::init(const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    // Cancels timers left from an earlier init, which would otherwise fire on the new fields.
    reset();
    parent_ = parent;
    rt::GlowFilter glow;
    glow.color = 0x000000;
    glow.alpha = 1;
    glow.blurX = 2;
    glow.blurY = 2;
    glow.strength = 8;
    for (auto& field : txtList_) {
        field = std::make_shared<rt::TextField>();
        field->setAutoSize(rt::TextFieldAutoSize::Left);
        field->setFilters({glow});
    }
}

void CasualTxt::add(std::string_view txt, int x, int y, uint32_t color, int size) {
    const int slot = index_;
    auto& field = txtList_[slot];
    // Before init, or after reset, the slot is empty and the text is dropped.
    if (!field) return;
    auto& loop = rt::RunLoop::instance();
    // A fourth text within the second reuses slot 0, and the old timer would cut it short.
    if (timers_[slot] != NO_TIMER) loop.cancel(timers_[slot]);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(color & 0xFFFFFF));
    field->setHtmlText("<FONT SIZE=\"" + std::to_string(size) + "\" COLOR=\"#" + hex + "\">" +
                       std::string(txt) + "</FONT>");
    UiConfig::setTextFont(*field);
    field->setX(x);
    field->setY(y);
    if (auto parent = parent_.lock()) parent->addChild(field);
    timers_[slot] = loop.schedule(1000, rt::listener([slot] { remove(slot); }));
    // Slots run 0, 1, 2, 0, so the next one is the slot filled longest ago.
    index_ = (slot + 1) % MAX_NUM;
}

void CasualTxt::remove(int id) {
    if (id < 0 || id >= MAX_NUM) return;
    // A removal asked for early also drops the slot's pending one, which would
    // otherwise take away the next text put into the slot.
    if (timers_[id] != NO_TIMER) rt::RunLoop::instance().cancel(timers_[id]);
    timers_[id] = NO_TIMER;
    const auto& field = txtList_[id];
    if (field && field->parent()) field->parent()->removeChild(field.get());
}

void CasualTxt::reset() {
    for (int i = 0; i < MAX_NUM; ++i) {
        if (timers_[i] != NO_TIMER) rt::RunLoop::instance().cancel(timers_[i]);
        timers_[i] = NO_TIMER;
        txtList_[i].reset();
    }
    index_ = 0;
    parent_.reset();
}
