/*
 * Measures a line of text, fits a frame of numbered skin parts around it and shows the result
 * above a given point for a limited time. update closes the bubble still up, measures the text,
 * lets layout place the parts and then starts the timer. The timer and outside callers both end in
 * hide, which runs the stored completion. The parent is held weakly; without it or the skin, the
 * completion runs at once and nothing is drawn.
 */
#include "game/view/ui/active/hotel/PopoFrame.h"

#include <algorithm>

#include "engine/util/StringUtil.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::shared_ptr<rt::DisplayObject> part(rt::DisplayObjectContainer& skin, int n) {
    return skin.getChild<rt::DisplayObject>("mc" + std::to_string(n));
}

double widthOf(rt::DisplayObjectContainer& skin, int n) {
    auto p = part(skin, n);
    return p ? p->width() : 0;
}

double heightOf(rt::DisplayObjectContainer& skin, int n) {
    auto p = part(skin, n);
    return p ? p->height() : 0;
}

// A negative w or h leaves that side as it is, which is how layout keeps corners and tail
// unstretched. A part the skin lacks is skipped, and counts as 0 in the sizes.
void place(rt::DisplayObjectContainer& skin, int n, double x, double y, double w, double h) {
    auto p = part(skin, n);
    if (!p) return;
    p->setX(x);
    p->setY(y);
    if (w >= 0) p->setWidth(w);
    if (h >= 0) p->setHeight(h);
}

}  // namespace

PopoFrame::PopoFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(std::move(parent)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (skin_) {
        skin_->setMouseEnabled(false);
        skin_->setMouseChildren(false);
    }
    txt_ = std::make_shared<rt::TextField>();
    txt_->setMouseEnabled(false);
    txt_->setWordWrap(true);
    txt_->setFilters({UiConfig::TXT_SHADOW});
}

// A completion still waiting is dropped here, not run.
PopoFrame::~PopoFrame() {
    rt::cancelDelay(timer_);
}

void PopoFrame::update(const std::string& text, double seatX, double seatY,
                       std::function<void()> onComplete) {
    // This runs the completion of a line still up before the new one is stored, so a replaced line
    // still reports its end.
    hide();
    auto parent = parent_.lock();
    if (!skin_ || !parent) {
        if (onComplete) onComplete();
        return;
    }
    onComplete_ = std::move(onComplete);
    // Wrapping is measured at 170 before the field shrinks to its text. Measured text of 100 by 40
    // gives textW 110 and textH 53, so w is 130 and h 88 unless the minimums are larger.
    txt_->setWidth(TEXT_WIDTH);
    // A guest's line is table text: shown as it is, never read as markup.
    txt_->setHtmlText(
        "<TEXTFORMAT LEADING=\"5\"><P ALIGN=\"LEFT\"><FONT SIZE=\"18\" COLOR=\"#FFFFFF\" "
        "LETTERSPACING=\"2\">" +
        StringUtil::escapeHtml(text) + "</FONT></P></TEXTFORMAT>");
    UiConfig::setTextFont(*txt_);
    const double textW = txt_->textWidth() + WIDTH_ADD;
    const double textH = txt_->textHeight() + HEIGHT_ADD;
    txt_->setWidth(textW);
    txt_->setHeight(textH);
    double minW = 0;
    for (int n = 1; n <= 5; ++n) minW += widthOf(*skin_, n);
    const double minH = heightOf(*skin_, 10) + heightOf(*skin_, 7) + heightOf(*skin_, 3);
    const double w = std::max(textW + 2 * OUT_FRAME_DISTANCE_X, minW);
    const double h = std::max(textH + 2 * OUT_FRAME_DISTANCE_Y + TALL_HEIGHT, minH);
    layout(w, h);
    txt_->setX((w - textW) / 2);
    txt_->setY((h - TALL_HEIGHT - textH) / 2);
    skin_->addChild(txt_);
    // The frame is centred 125 right of the seat's origin with its bottom 20 above it: 130 by 88
    // lands at seatX + 60, seatY - 108.
    skin_->setX(seatX + 125 - w / 2);
    skin_->setY(seatY - 20 - h);
    parent->addChild(skin_);
    timer_ = rt::delay(SHOW_MS, rt::listener(this, [this] {
                           timer_ = 0;
                           hide();
                       }));
}

// Corners keep their size; edges and the middle stretch between them, and
// the two bottom edges share what the corners and the tail leave.
void PopoFrame::layout(double w, double h) {
    rt::DisplayObjectContainer& s = *skin_;
    const double left = widthOf(s, 9), right = widthOf(s, 11);
    const double top = heightOf(s, 9), bottom = heightOf(s, 1);
    const double midH = std::max(0.0, h - top - bottom);
    place(s, 9, 0, 0, -1, -1);
    place(s, 10, left, 0, std::max(0.0, w - left - right), -1);
    place(s, 11, w - right, 0, -1, -1);
    place(s, 6, 0, top, -1, midH);
    place(s, 7, left, top, std::max(0.0, w - left - right), midH);
    place(s, 8, w - right, top, -1, midH);
    const double tailW = widthOf(s, 3);
    // With w 130, corners 10 wide and a tail of 20, each edge gets 45: the tail starts at 55, the
    // second edge at 75 and the last corner at 120.
    const double edge = std::max(0.0, (w - widthOf(s, 1) - widthOf(s, 5) - tailW) / 2);
    const double y = top + midH;
    place(s, 1, 0, y, -1, -1);
    place(s, 2, widthOf(s, 1), y, edge, -1);
    place(s, 3, widthOf(s, 1) + edge, y, -1, -1);
    place(s, 4, widthOf(s, 1) + edge + tailW, y, edge, -1);
    place(s, 5, w - widthOf(s, 5), y, -1, -1);
}

bool PopoFrame::isShowing() const {
    return skin_ && skin_->parent();
}

void PopoFrame::hide() {
    rt::cancelDelay(timer_);
    timer_ = 0;
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    // The completion is moved out before it runs, so one that calls hide or update again cannot be
    // run twice.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}
