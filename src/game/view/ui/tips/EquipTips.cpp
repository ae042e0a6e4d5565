/*
 * Shows one piece of mate equipment as a tooltip and, when the type is WORN, offers buttons to
 * swap, merge or unload it. show stores the piece and the type, build stacks the rows from the
 * shared pieces, place sets the position, and the tips manager then displays the panel. Clicks
 * come back through onClick, which picks the action by the shared button that was hit. These
 * actions read the stored vo_, so they act on the piece last shown, and they end by hiding the
 * tip.
 */
#include "game/view/ui/tips/EquipTips.h"

#include <algorithm>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/server/pack/MateEquipPack.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/PartnerFunGate.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/mateEquip/MergerFrame.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/TipsBar.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t GREEN = 0x00FF00;
constexpr int NAME_SIZE = 24;
constexpr int TXT_SIZE = 20;
constexpr int ICON = 80;
constexpr int MSG_BAG_FULL = 34;

}  // namespace

EquipTips::EquipTips() {
    icon_ = std::make_shared<IconPic>();
    bar_ = TipsBar::expBar();
    // Touch and its listener get a raw pointer to this panel, which is why the destructor stops
    // the touch.
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &EquipTips::onClick));
}

EquipTips::~EquipTips() {
    if (touch_) touch_->stop();
}

void EquipTips::show(const std::shared_ptr<MateEquVO>& data, double x, double y, int type) {
    if (!PartnerFunGate::pass(FunOpenConfig::MATE_EQUIP)) return;
    // Null data keeps the piece of the previous call, so the panel can be shown again with another
    // position or type. If there has been no piece yet, nothing is shown.
    if (data) vo_ = data;
    type_ = type;
    if (!vo_) return;
    build();
    // Follows build because it needs the panelH that finishRows computes.
    place(x, y);
    // shared_from_this requires that the panel is already owned by a shared_ptr.
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
    touch_->start();
}

// Packs the non-zero attributes two to a line, in table order. With maxHp 50, normalAtt 0 and
// magicAtt 7, the zero is skipped and the other two share one line; an odd count leaves the last
// line with a single entry. Ten attributes give at most five lines.
std::vector<std::string> EquipTips::attributeLines(const MateEquVO& vo) {
    const std::pair<int, int> attrs[] = {
        {278, vo.maxHp},   {280, vo.normalAtt}, {580, vo.magicAtt}, {282, vo.normalDef}, {283, vo.magicDef},
        {861, vo.rageAdd}, {286, vo.agile},     {290, vo.hit},      {291, vo.block},     {292, vo.crit},
    };
    std::vector<std::string> lines;
    // True while the last line holds one entry and waits for its second, so lines.back() below
    // always has a line to work on.
    bool open = false;
    for (const auto& [msg, value] : attrs) {
        if (value == 0) continue;
        std::string num = std::to_string(value);
        if (!open) {
            // The first entry pads its value so the second entries line up.
            while (num.size() < 3) num += ' ';
            lines.push_back(" " + LanguageConfig::getMsg(msg) + " +" + num + " ");
        } else {
            lines.back() += " " + LanguageConfig::getMsg(msg) + " +" + num;
        }
        open = !open;
    }
    return lines;
}

void EquipTips::build() {
    // May be null for an unknown id. The panel is still built then, with an empty name and type,
    // no icon, and 0 for the needed experience and the price.
    const MateEquipTableVO* table = MateEquipTable::getTableVO(vo_->tableId);
    beginRows();
    rowY -= 5;
    // The row is markup, so characters such as < in a name must be escaped first.
    std::string name = table ? StringUtil::escapeHtml(table->name) : std::string();
    if (vo_->addNum != 0) name += "+" + std::to_string(vo_->addNum);
    addTxtRow(htmlRow(name, NAME_SIZE, UiConfig::qualityToColor(vo_->quality)));
    rowY += 20;
    addTxtRow(
        htmlRow(table ? DataIdTo::getMateEquTypeName(table->mainType).value_or("") : "", TXT_SIZE, WHITE));
    if (table) {
        icon_->update(table->icon);
        // Sits in the top right corner beside the name and type rows. It is placed by hand and
        // does not move the running y.
        icon_->setX(WIDTH - ICON - OUT_FRAME_DISTANCE_X);
        icon_->setY(6);
        addChild(icon_);
    }
    rowY += 10;
    addLineRow();
    bar_->setValue(vo_->exp, table ? table->needExp : 0);
    bar_->skin->setX(OUT_FRAME_DISTANCE_X);
    bar_->skin->setY(rowY);
    addChild(bar_->skin);
    // The bar is not a text or line row, so its height has to be added to the running y here, or
    // the next line would be drawn across it.
    rowY += bar_->skinHeight + 5;
    addLineRow();
    const uint32_t colour = vo_->addNum != 0 ? GREEN : WHITE;
    for (const auto& line : attributeLines(*vo_)) addTxtRow(htmlRow(line, TXT_SIZE, colour));
    addLineRow();
    if (type_ == VICTIM) {
        addTxtRow(htmlRow(LanguageConfig::getMsg(1237) + " " +
                              std::to_string(MateEquipData::getExpNumByOne(vo_)) + " " +
                              LanguageConfig::getMsg(661),
                          TXT_SIZE, WHITE));
    } else if (rt::TextField* label = addTxtRow(htmlRow(LanguageConfig::getMsg(862), TXT_SIZE, WHITE))) {
        // Label, gold icon and price share one line, but addTxtRow puts the price on a row below
        // the label. The label's y is kept so that the price can be moved back up, and `after`
        // runs along x as the pieces are set side by side.
        const int labelY = static_cast<int>(label->y());
        double after = label->x() + label->textWidth();
        if (goldIcon) {
            goldIcon->setX(after);
            goldIcon->setY(labelY);
            addChild(goldIcon);
            after += goldIcon->width();
        }
        if (rt::TextField* price =
                addTxtRow(htmlRow(std::to_string(table ? table->price : 0), TXT_SIZE, WHITE))) {
            price->setX(after);
            price->setY(labelY);
        }
        // Takes back the step that the price row made, so the next row starts one text height plus
        // ROW_DISTANCE below the label.
        rowY = labelY + static_cast<int>(label->textHeight()) + ROW_DISTANCE;
    }
    if (type_ == WORN) {
        int btnH = 0;
        const std::pair<std::shared_ptr<TouchBtn>, int> btns[] = {
            {swapEquBtn, 20}, {mergeBtn, 50}, {unloadBtn, 80}};
        for (const auto& [btn, percent] : btns) {
            if (!btn) continue;
            // Centres the button on a percentage of the panel's width. On a width of 400, a button
            // 100 wide at 20 percent goes to 80 - 50 = 30.
            btn->setX(WIDTH * percent / 100 - (static_cast<int>(btn->width()) >> 1));
            btn->setY(rowY);
            addChild(btn);
            btnH = std::max(btnH, static_cast<int>(btn->height()));
        }
        // The buttons are shared and keep their disabled state between panels, so all three are
        // set on every build, including mergeBtn, which is simply enabled.
        if (swapEquBtn) swapEquBtn->setDisable(!FunOpenData::isOpen(FunOpenConfig::MATE_EQUIP_SWAP));
        if (unloadBtn) unloadBtn->setDisable(!FunOpenData::isOpen(FunOpenConfig::MATE_EQUIP_UNFIX));
        if (mergeBtn) mergeBtn->setDisable(false);
        // The three buttons stand side by side, so the running y moves once, by the tallest.
        rowY += btnH;
    }
    // Replaces the widest row measured so far, so finishRows arrives at WIDTH, within its clamp,
    // whatever the texts measure. The icon and buttons were placed by that same WIDTH.
    rowW = WIDTH - 2 * OUT_FRAME_DISTANCE_X;
    finishRows();
}

// Opens towards the roomier side. On a stage 1000 wide, x 300 puts the panel at 300 + 80 + 30 =
// 410, while x 700 puts its right edge at 690. A panel that would pass the bottom is moved up:
// with height 640, panelH 500 and y 200, top is 240 at first and becomes 140.
void EquipTips::place(double x, double y) {
    const double left = x < (StageManager::width >> 1) ? x + ICON + 30 : x - WIDTH - 10;
    double top = y + 40;
    if (top + panelH > StageManager::height) top = StageManager::height - panelH;
    setX(left);
    setY(top);
}

void EquipTips::onClick(const rt::Value& target) {
    // build adds the buttons for WORN alone, so clicks on other types have nothing to trigger.
    if (type_ != WORN) return;
    const rt::DisplayObject* at = target.native<rt::DisplayObject>().get();
    if (pressedIn(at, unloadBtn))
        unload();
    else if (pressedIn(at, swapEquBtn))
        swap();
    else if (pressedIn(at, mergeBtn))
        merge();
}

void EquipTips::unload() {
    if (PartnerFunGate::pass(FunOpenConfig::MATE_EQUIP_UNFIX)) {
        // One free place in the bag is enough, since one piece comes off.
        if (BagData::nullNum <= 0) {
            Message::show(LanguageConfig::getMsg(MSG_BAG_FULL));
        } else {
            // Set up before unFix is called, so the wait is already in place for whatever that
            // call sets off.
            BusyReply::wait(MateEquipPack::eventOf(MateEquipPack::CLICK_UNFIX_BTN), nullptr, 0);
            MateEquipData::unFix(vo_);
        }
    }
    // Reached on every path, so the tip also closes when the gate refuses or the bag is full.
    TipsManager::hide();
}

void EquipTips::swap() {
    if (PartnerFunGate::pass(FunOpenConfig::MATE_EQUIP_SWAP)) {
        const MateEquipTableVO* table = MateEquipTable::getTableVO(vo_->tableId);
        // PopupLayer::show receives just the frame class, so the piece and its types are put into
        // MateEquipData before the popup opens. Without a table row both types are 0.
        MateEquipData::currentSelectMateEquVO = vo_;
        MateEquipData::mainType = table ? table->mainType : 0;
        MateEquipData::minorType = table ? table->minorType : 0;
        PopupLayer::show(FrameClass::of<SelectEquFrame>());
    }
    TipsManager::hide();
}

// Asks no function gate, in line with build, which enables mergeBtn without a condition.
void EquipTips::merge() {
    MateEquipData::currentEaterMateEquVO = vo_;
    PopupLayer::show(FrameClass::of<MergerFrame>());
    TipsManager::hide();
}
