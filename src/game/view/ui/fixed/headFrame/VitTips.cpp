/*
 * Stacks a wrapped text, a separator line and a buy button into one tip, then hands the tip to the
 * tips manager. The touch and the TIPS_HIDE listener run from show until onHide, which also
 * empties the container for the next layout. A tap on the button hides the tip and, if
 * HeadFrame::testBuy passes, dispatches BUY_VIT_WARN. The tip must be owned by a shared_ptr, since
 * show calls shared_from_this.
 */
#include "game/view/ui/fixed/headFrame/VitTips.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/headFrame/HeadFrame.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view TEXT_FORMAT =
    "<P ALIGN=\"LEFT\"><FONT COLOR=\"#FFFFFF\" SIZE=\"20\" LETTERSPACING=\"2\">";

}  // namespace

VitTips::VitTips() {
    buyBtn_ = rt::ClassRegistry::instance().create(BUY_BTN_CLASS);
    // An empty sprite stands in for a button class that cannot be created, so show can measure and
    // place buyBtn_ without null checks.
    if (!buyBtn_) buyBtn_ = std::make_shared<rt::Sprite>();
    buyBtn_->setName("buyBtn");
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &VitTips::onClick));
}

VitTips::~VitTips() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &VitTips::onHide));
}

void VitTips::show(int x, int y) {
    beginRows();
    // The text wraps at the separator line's width, so the row is laid out
    // here rather than sized to one long line.
    if (const auto& field = txtList[0]) {
        field->setWordWrap(true);
        field->setMultiline(true);
        // The full line width makes the text wrap; the measured size then replaces it below.
        field->setWidth(lineW);
        field->setHtmlText(std::string(TEXT_FORMAT) +
                           StringUtil::escapeHtml(LanguageConfig::getMsg(MSG_TEXT)) + "</FONT></P>");
        UiConfig::setTextFont(*field);
        const int textW = static_cast<int>(field->textWidth());
        const int textH = static_cast<int>(field->textHeight());
        field->setX(OUT_FRAME_DISTANCE_X);
        field->setY(rowY);
        field->setWidth(textW + WIDTH_ADD);
        field->setHeight(textH + 20);
        addChild(field);
        rowY += textH + ROW_DISTANCE;
        rowW = std::max(rowW, textW);
    }
    addLineRow();
    // The button sits centred under the rows, inside the finished width.
    const int w = std::clamp(rowW + 2 * OUT_FRAME_DISTANCE_X, int(MIN_WIDTH), int(MAX_WIDTH));
    // With w at 300 and a button 100 wide, x becomes 100.
    buyBtn_->setX((w - buyBtn_->width()) / 2);
    buyBtn_->setY(rowY);
    addChild(buyBtn_);
    rowY += static_cast<int>(buyBtn_->height());
    finishRows();
    setX(x);
    setY(y);
    touch_->start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &VitTips::onHide));
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

void VitTips::onHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &VitTips::onHide));
    touch_->stop();
    removeChildren();
}

void VitTips::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // Climbs from the tapped object; reaching null means the tap was not on the button.
    const rt::DisplayObject* at = object.get();
    while (at && at != buyBtn_.get()) at = at->parent();
    if (!at) return;
    TipsManager::hide();
    if (HeadFrame::testBuy()) EventManager::dispatchEvent(BUY_VIT_WARN, true);
}
