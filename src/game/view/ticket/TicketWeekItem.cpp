#include "game/view/ticket/TicketWeekItem.h"

#include <utility>

#include "runtime/display/MovieClip.h"

TicketWeekItem::TicketWeekItem(std::shared_ptr<rt::MovieClip> skin, int index, int value)
    : skin_(std::move(skin)), index_(index), value_(value) {}

void TicketWeekItem::update(int points, int today) {
    if (!skin_) return;
    if (auto week = skin_->getChild<rt::MovieClip>("week")) week->gotoAndStop(index_);
    auto mark = skin_->getChild<rt::MovieClip>("today");
    const bool reached = value_ <= points;
    skin_->gotoAndStop(1);
    if (mark) mark->gotoAndStop(reached ? 2 : 1);
    // Only a day other than today is marked missed: today may still come.
    if (!reached && index_ != today) skin_->gotoAndStop(2);
}
