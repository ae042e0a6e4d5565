/*
 * Lays out the tooltip of one trait, places it beside the tapped icon and turns taps on its
 * buttons into hub events. show() settles the mode, record and table row first; build() then
 * stacks the rows downwards along the shared cursor rowY, and the panel height that results is
 * what place() needs. The mode picks the rows and buttons and later the event a tap raises. A tap
 * that goes through closes the panel by way of TipsManager, whose "tips_hide" comes back to
 * onTipsHide() to stop the touch and empty the panel.
 */
#include "game/view/ui/tips/TraitItemTips.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsBar.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t GREEN = 0x00FF00;
constexpr int NAME_SIZE = 24;
constexpr int LV_SIZE = 22;
constexpr int TXT_SIZE = 20;
// Serves both as the edge of the picture in the head and as the width of the tapped icon that
// place() steps over.
constexpr int ICON = 80;
constexpr int LINE_W = 320;
constexpr int ICON_GAP = 6;
constexpr int MSG_GOOD_EXP = 933;
constexpr int MSG_ATTR_GIVEN = 934;
constexpr int MSG_PRICE = 862;
constexpr int MSG_GIVES = 1237;
constexpr int MSG_EXP = 661;
constexpr int MSG_SELL_ASK = 859;

// The first record of the list whose id is `id`; null when none.
rt::Value findIn(const std::vector<rt::Value>& list, int id) {
    for (const rt::Value& record : list)
        if (TraitData::isRecord(record) && record[0].toInt() == id) return record;
    return rt::Value::null();
}

// Looks up without operator[], which would insert an empty entry for an unknown id. An entry that
// is no record counts as not found.
rt::Value findIn(const std::unordered_map<int, rt::Value>& index, int id) {
    auto found = index.find(id);
    return found != index.end() && TraitData::isRecord(found->second) ? found->second : rt::Value::null();
}

// Fields 1 and 2 of the record form the type and level key of the table; a pair without a row
// gives null.
std::shared_ptr<TraitTableVO> rowOf(const rt::Value& record) {
    auto found = TraitTable::dataByTypeAndLv.find({record[1].toInt(), record[2].toInt()});
    return found != TraitTable::dataByTypeAndLv.end() ? found->second : nullptr;
}

}  // namespace

TraitItemTips::TraitItemTips() {
    icon_ = std::make_shared<IconPic>();
    bar_ = TipsBar::expBar();
    touch_ = std::make_shared<Touch>(this);
    // Registered once for the life of the instance; start() in show() and stop() in onTipsHide()
    // decide when taps are heard.
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TraitItemTips::onClick));
}

TraitItemTips::~TraitItemTips() {
    // Needed when the instance goes away before a hide has reached it, since onTipsHide() is
    // otherwise what unregisters.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &TraitItemTips::onTipsHide));
    if (touch_) touch_->stop();
}

void TraitItemTips::show(const std::shared_ptr<TraitTableVO>& currVO, int id, int currExp, double x, double y,
                         int type) {
    id_ = id;
    vo_ = currVO;
    exp_ = currExp;
    // An unknown mode falls to the nearest end: 7 becomes HARVEST, -1 becomes SWALLOW.
    type_ = std::clamp(type, SWALLOW, HARVEST);
    // Must come before the check and before special_, because it may replace vo_ with the row of
    // the record it finds.
    findRecord();
    if (!vo_) return;
    special_ = vo_->type == TraitData::EXP_ONLY_TYPE;
    build();
    place(x, y);
    touch_->start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &TraitItemTips::onTipsHide));
    // The instance must already be owned by a shared_ptr, or shared_from_this() throws.
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
}

void TraitItemTips::findRecord() {
    rt::Value found = rt::Value::null();
    if (type_ == SWALLOW) {
        found = findIn(TraitData::traitEatFrameBagData, id_);
    } else if (type_ == BAG) {
        found = findIn(TraitData::traitBagData, id_);
    }
    // record_ keeps its value from an earlier show here, which is why addWorth() compares the id
    // before using it.
    if (found.isNull()) return;
    record_ = found;
    // A record whose type and level have no row leaves the caller's row in place.
    if (auto own = rowOf(found)) vo_ = own;
}

void TraitItemTips::build() {
    beginRows();
    addHead();
    // A harvested trait shows the bar only when it is of the experience-only type; the other modes
    // show it for each trait.
    if (type_ != HARVEST || special_) addExpBar();
    addLineRow();
    std::string given;
    if (special_) {
        given = LanguageConfig::getMsg(MSG_GOOD_EXP);
    } else {
        // The row is parsed as HTML, so the name from the table is escaped while the number can go
        // in as it is.
        given = LanguageConfig::getMsg(MSG_ATTR_GIVEN) + ":" +
                StringUtil::escapeHtml(DataIdTo::toString(vo_->attrId)) + "+" + std::to_string(vo_->num);
    }
    addTxtRow(htmlRow(given, TXT_SIZE, GREEN));
    addWorth();
    if (type_ != SWALLOW) addButtons();
    finish();
}

void TraitItemTips::addHead() {
    rowY -= 5;
    addTxtRow(
        htmlRow(StringUtil::escapeHtml(vo_->titleName), NAME_SIZE, UiConfig::qualityToColor(vo_->quality)));
    icon_->update(vo_->titleIcon);
    // The picture sits at 352 - 80 - 6 = 266, outside the row flow, so rowY does not move for it.
    icon_->setX(WIDTH - ICON - 6);
    icon_->setY(6);
    addChild(icon_);
    rowY += 10;
    addTxtRow(htmlRow("Lv." + std::to_string(vo_->lv), LV_SIZE, WHITE));
    rowY += 10;
}

void TraitItemTips::addExpBar() {
    addLineRow();
    bar_->setValue(exp_, vo_->needExp);
    bar_->skin->setX(OUT_FRAME_DISTANCE_X);
    bar_->skin->setY(rowY);
    addChild(bar_->skin);
    // The bar is added directly and not as a row, so the cursor has to be advanced by hand.
    rowY += bar_->skinHeight + 10;
}

// The sale price, or in the swallow screen what the trait passes on. The
// eater of a swallow is no candidate of its own: its worth is read from the
// bag or the grooves, and without a record of it the line is left out.
void TraitItemTips::addWorth() {
    if (type_ == SWALLOW) {
        addLineRow();
        rt::Value worthOf = record_;
        if (!TraitData::isRecord(worthOf) || worthOf[0].toInt() != id_)
            worthOf = findIn(TraitData::traitBagDataById, id_);
        if (worthOf.isNull()) worthOf = findIn(TraitData::traitEquipData, id_);
        if (worthOf.isNull()) return;
        addTxtRow(htmlRow(LanguageConfig::getMsg(MSG_GIVES) +
                              std::to_string(TraitData::getExpNumByOne(worthOf)) +
                              LanguageConfig::getMsg(MSG_EXP),
                          TXT_SIZE, WHITE));
        return;
    }
    rowY += 10;
    addLineRow();
    rt::TextField* label = addTxtRow(htmlRow(LanguageConfig::getMsg(MSG_PRICE), TXT_SIZE, WHITE));
    if (!label) return;
    // The price is added as a row of its own and then lifted beside the label. The label's top is
    // kept so that rowY can be set again from it: with the label at 200, texts 20 and 24 high give
    // 224 + ROW_DISTANCE.
    const int labelY = static_cast<int>(label->y());
    // The icon keeps clear of the label's last letter and its spacing.
    double after = label->x() + label->textWidth() + ICON_GAP;
    int high = static_cast<int>(label->textHeight());
    if (goldIcon) {
        goldIcon->setX(after);
        goldIcon->setY(labelY);
        addChild(goldIcon);
        after += goldIcon->width();
    }
    if (rt::TextField* price = addTxtRow(htmlRow(std::to_string(vo_->price), TXT_SIZE, WHITE))) {
        price->setX(after);
        price->setY(labelY);
        high = std::max(high, static_cast<int>(price->textHeight()));
    }
    rowY = labelY + high + ROW_DISTANCE;
}

void TraitItemTips::addButtons() {
    struct Slot {
        std::shared_ptr<TouchBtn> btn;
        // Where the button's centre lies, in percent of WIDTH.
        int percent;
        int funId;  // 0: never greyed
    };
    std::vector<Slot> slots;
    if (type_ == WORN) {
        slots = {{unloadBtn, 18, FunOpenConfig::MATE_TRAIT_UNFIX},
                 {eatBtn, 82, FunOpenConfig::MATE_TRAIT_EAT}};
    } else if (type_ == BAG && special_) {
        slots = {{sellBtn, 50, FunOpenConfig::MATE_TRAIT_SELL}};
    } else if (type_ == BAG) {
        slots = {{fixBtn, 18, 0},
                 {eatBtn, 50, FunOpenConfig::MATE_TRAIT_EAT},
                 {sellBtn, 82, FunOpenConfig::MATE_TRAIT_SELL}};
    } else if (vo_->type == TraitData::WEEK_TYPE) {
        // SWALLOW never gets here, as build() skips the buttons for it, so this branch and the
        // next are the harvest screen's. A week trait can only be sold, not picked up.
        slots = {{sellBtn, 50, FunOpenConfig::MATE_TRAIT_SELL}};
    } else {
        slots = {{pickUpBtn, 18, 0}, {sellBtn, 82, FunOpenConfig::MATE_TRAIT_SELL}};
    }
    addLineRow();
    // The row is as high as its first button in the worn mode and as the
    // sell button elsewhere; the buttons share one skin size.
    const std::shared_ptr<TouchBtn>& measure = type_ == WORN ? slots.front().btn : sellBtn;
    for (const Slot& slot : slots) {
        if (!slot.btn) continue;
        // Integer arithmetic: 18 percent of 352 is 63, so a button 100 wide starts at 13; at 82
        // percent the centre is 288 and the start 238.
        slot.btn->setX(WIDTH * slot.percent / 100 - (static_cast<int>(slot.btn->width()) >> 1));
        slot.btn->setY(rowY);
        // Worked out anew at each show, since the buttons are shared between tooltips and a
        // function may have opened in the meantime.
        slot.btn->setDisable(slot.funId != 0 && !FunOpenData::isOpen(slot.funId));
        addChild(slot.btn);
    }
    // Each slot list outside the worn mode contains sellBtn, so its height fits the row there.
    if (measure) rowY += static_cast<int>(measure->height());
}

// The frame is always the full width, so the picture on the right keeps
// its place whatever the rows hold.
void TraitItemTips::finish() {
    panelW = WIDTH;
    panelH = rowY + 10;
    setOutFrameSize(panelW, panelH);
    // The lines are shared too; one that this build did not add is left alone.
    for (const auto& line : {line1, line2, line3, line4})
        if (line && line->parent() == this) line->setWidth(LINE_W);
}

void TraitItemTips::place(double x, double y) {
    // The panel opens towards the wider side. On a stage 640 wide, an icon at 100 puts it at 210,
    // and one at 400 puts it at 38.
    const double left = x < (StageManager::width >> 1) ? x + ICON + 30 : x - WIDTH - 10;
    double top = y + 40;
    // A panel that would run off the bottom is moved up to end at the edge: with height 960, y 800
    // and panelH 300, top goes from 840 to 660.
    if (top + panelH > StageManager::height) top = StageManager::height - panelH;
    setX(left);
    setY(top);
}

void TraitItemTips::onTipsHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &TraitItemTips::onTipsHide));
    touch_->stop();
    removeChildren();
}

void TraitItemTips::onClick(const rt::Value& target) {
    const rt::DisplayObject* at = target.native<rt::DisplayObject>().get();
    // The parent test rules out shared buttons that are not part of this panel in its present
    // mode.
    auto pressed = [&](const std::shared_ptr<TouchBtn>& btn) {
        return btn && btn->parent() == this && pressedIn(at, btn);
    };
    if (pressed(unloadBtn)) {
        announceIfOpen(FunOpenConfig::MATE_TRAIT_UNFIX, PARTNER_TRAIT_UNFIX_EVENT, id_);
    } else if (pressed(fixBtn)) {
        announceIfOpen(0, PARTNER_TRAIT_FIX_EVENT, id_);
    } else if (pressed(eatBtn)) {
        announceIfOpen(FunOpenConfig::MATE_TRAIT_EAT, PARTNER_EAT_TRAIT_OPEN_EVENT,
                       rt::Value::array({id_, type_, rt::Value(vo_)}));
    } else if (pressed(pickUpBtn)) {
        announceIfOpen(0, SHOW_TIPS_RETURN_PICK, id_);
    } else if (pressed(sellBtn)) {
        sell();
    }
}

void TraitItemTips::announceIfOpen(int funId, EventName event, const rt::Value& payload) {
    if (funId != 0 && !FunOpenData::isOpen(funId)) {
        FunLockToast::show(funId);
        return;
    }
    // Hidden before the event goes out, so a tooltip or screen that a listener opens in answer is
    // not closed by this call.
    TipsManager::hide();
    EventManager::dispatchEvent(event, payload);
}

// A sale closes the tooltip whatever follows; a rare trait is sold only
// once the player confirms.
void TraitItemTips::sell() {
    // The answer to the question may come after this tooltip has been shown for another trait or
    // destroyed, so the lambda carries copies and does not capture this.
    const int id = id_;
    const int mode = type_;
    const bool rare = vo_->quality >= SELL_WARN;
    TipsManager::hide();
    if (!FunOpenData::isOpen(FunOpenConfig::MATE_TRAIT_SELL)) {
        FunLockToast::show(FunOpenConfig::MATE_TRAIT_SELL);
        return;
    }
    auto go = [id, mode] {
        // Only the bag mode raises the bag's sell event; a sale from the harvest screen goes out
        // under the other name with the same payload.
        EventManager::dispatchEvent(mode == BAG ? PARTNER_TRAIT_SELL_EVENT : SHOW_TIPS_RETURN_SELL,
                                    rt::Value::array({id, mode}));
    };
    if (!rare) {
        go();
        return;
    }
    // A refusal raises no event, and the tooltip stays closed.
    NormalWarn::show(LanguageConfig::getMsg(MSG_SELL_ASK), [go](bool ok, std::optional<bool>) {
        if (ok) go();
    });
}
