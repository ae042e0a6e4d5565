/*
 * Draws one recharge tier into a slot of the page's skin and handles the claim of its prize. The
 * constructor builds the number displays and the icon once; updateInfo() then fills them from a
 * table row and starts the taps, and hide() stops them. Whether a tier is reached or claimed is
 * not stored here: setClaimArea() and claim() both look it up in RechargePrizeData by the tier's
 * rechargeNum. After a claim, the reply itself switches the slot to its claimed frame.
 */
#include "game/view/ui/active/vip/PayBackTile.h"

#include <string>

#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/VipData.h"
#include "game/data/reward/RechargePrizeData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr const char* NUM_CLASS = "asset.ui.active.vipMc.numMc";
constexpr const char* SMALL_NUM_CLASS = "asset.ui.active.vipMc.smallNumMc";
constexpr const char* RMB_MARK = "asset.ui.active.vipMc.rmbMc";
constexpr const char* BIG_GOLD_MARK = "asset.ui.active.vipMc.bigGlodMc";
constexpr const char* GOLD_MARK = "asset.ui.active.vipMc.glodMc";
// The amount stands over four digit places in the simplified edition.
constexpr int AMOUNT_PLACES = 4;
constexpr double DIGIT_WIDTH = 20, MARK_GAP = 4, MARK_WIDTH = 22;

std::shared_ptr<rt::MovieClip> claimArea(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    return skin ? skin->getChild<rt::MovieClip>("getBtnMc") : nullptr;
}

// Found afresh on each call instead of being kept, since a movie clip's children can differ from
// frame to frame.
std::shared_ptr<rt::DisplayObject> claimButton(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    auto area = claimArea(skin);
    return area ? area->getChildByName("getPrizeBtn") : nullptr;
}

}  // namespace

PayBackTile::PayBackTile(std::shared_ptr<rt::DisplayObjectContainer> tileSkin) : skin(std::move(tileSkin)) {
    const bool simplified = QvConfig::fonts == QvConfig::SIMPLIFIED;
    payRmb_ = digits("payRmb", NUM_CLASS, RMB_MARK, simplified);
    // In other editions getRmb_ stays null, and updateInfo() passes over it.
    if (simplified) getRmb_ = digits("getRmb", NUM_CLASS, BIG_GOLD_MARK, false);
    getOtherRmb_ = digits("getOtherRmb", SMALL_NUM_CLASS, GOLD_MARK, false);
    if (auto prize = skin->getChild<rt::DisplayObjectContainer>("prizeOne")) {
        icon = std::make_shared<IconPic>();
        prize->addChild(icon);
    }
    skin->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PayBackTile::onClick));
}

PayBackTile::~PayBackTile() {
    if (touch_) touch_->stop();
}

// A right-aligned number keeps its last digit on the fourth place and its
// mark just before the first digit; the others start at the left with the
// mark after the last digit.
std::shared_ptr<DigitalButting> PayBackTile::digits(const char* part, const char* digitClass,
                                                    const char* markClass, bool alignRight) {
    auto into = skin->getChild<rt::DisplayObjectContainer>(part);
    if (!into) return nullptr;
    std::string cls(digitClass);
    // The factory holds its own copy of the class name, so it does not depend on this call's
    // locals when it makes a digit later.
    auto num = std::make_shared<DigitalButting>(
        into, false, [cls] { return rt::ClassRegistry::instance().create<rt::MovieClip>(cls); });
    auto mark = rt::ClassRegistry::instance().create<rt::DisplayObject>(markClass);
    if (mark) into->addChild(mark);
    // The digits stand as far apart as a digit of their class is wide: the
    // class may come from another skin (the first definition wins), whose
    // digits are larger than this page's own.
    const auto probe = rt::ClassRegistry::instance().create<rt::DisplayObject>(cls);
    // A class that cannot be created, or has no width yet, falls back to DIGIT_WIDTH.
    const double step = probe && probe->width() > 0 ? probe->width() : DIGIT_WIDTH;
    if (alignRight) {
        // With a step of 20 the fourth place starts at 3 * 20 = 60, and the mark at 60 - 22 - 4 =
        // 34, which leaves a gap of 4 before a single digit.
        const double last = (AMOUNT_PLACES - 1) * step;
        if (mark) mark->setX(last - MARK_WIDTH - MARK_GAP);
        num->setupPos(last, last, step, 0, mark, step, false);
    } else {
        // With a step of 20 the mark starts at 24, just after a single digit.
        if (mark) mark->setX(step + MARK_GAP);
        num->setupPos(0, 0, step, 0, mark, step, true);
    }
    return num;
}

void PayBackTile::updateInfo(const std::shared_ptr<RechargPrizeTableVO>& row, int type) {
    // A null row leaves the slot's content and taps as they were.
    if (!row) return;
    touch_->start();
    vo = row;
    // The range check keeps type a valid index into the three ICONS, 0 to 2; another value leaves
    // the icon unchanged.
    if (icon && type >= 0 && type < static_cast<int>(std::size(ICONS))) icon->update(ICONS[type]);
    if (payRmb_) payRmb_->setNum(vo->rechargeNum);
    // The cast comes before the product, so it is worked out in 64 bits and a large tier cannot
    // overflow an int. A tier of 500 shows 5000.
    if (getRmb_) getRmb_->setNum(static_cast<int64_t>(vo->rechargeNum) * INGOTS_PER_UNIT);
    if (getOtherRmb_) getOtherRmb_->setNum(vo->prizeNum);
    setClaimArea();
}

void PayBackTile::setClaimArea() {
    auto area = claimArea(skin);
    if (!area) return;
    // The claimed list is asked first, so a tier found in both lists is drawn as claimed.
    if (RechargePrizeData::receiveData.count(vo->rechargeNum)) {
        area->gotoAndStop(CLAIMED_FRAME);
        return;
    }
    area->gotoAndStop(CLAIM_FRAME);
    if (auto btn = claimButton(skin)) {
        // claimGreyed() reads the look back from the filters: an empty list means the button is
        // not greyed.
        if (RechargePrizeData::data.count(vo->rechargeNum))
            btn->setFilters({});
        else
            btn->setFilters({UiConfig::DISABLE_CMF});
    }
}

void PayBackTile::hide() {
    touch_->stop();
}

int PayBackTile::claimFrame() const {
    auto area = claimArea(skin);
    // 0 means the slot has no claim area, as the frames used here start at 1.
    return area ? area->currentFrame() : 0;
}

bool PayBackTile::claimGreyed() const {
    auto btn = claimButton(skin);
    return btn && !btn->filters().empty();
}

void PayBackTile::onClick(const rt::Value& target) {
    auto btn = claimButton(skin);
    // A tap on any child of the button counts as the button; taps elsewhere in the slot do
    // nothing.
    for (auto at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (btn && at == btn.get()) return claim();
    }
}

// The greyed button of a tier out of reach still answers, with the reason.
// The claim's reply carries no result: any reply is the ingots paid.
void PayBackTile::claim() {
    if (!vo) return;
    if (!RechargePrizeData::data.count(vo->rechargeNum)) {
        Message::show(LanguageConfig::getMsg(MSG_NOT_REACHED));
        return;
    }
    if (RechargePrizeData::receiveData.count(vo->rechargeNum)) {
        Message::show(LanguageConfig::getMsg(MSG_CLAIMED));
        return;
    }
    auto finish = BusyReply::begin(0);
    // The reply may arrive after the window has closed or the slot has been given another row. The
    // callback therefore holds the skin weakly, copies the prize, and does not use the tile
    // itself.
    std::weak_ptr<rt::DisplayObjectContainer> weakSkin = skin;
    const int prize = vo->prizeNum;
    VipData::getRechargePrize(vo->rechargeNum, [finish, weakSkin, prize] {
        finish();
        // If the skin is gone, claimArea() gets null and returns null, so just the frame change is
        // skipped and the message still appears.
        if (auto area = claimArea(weakSkin.lock())) area->gotoAndStop(CLAIMED_FRAME);
        Message::show(StringUtil::compose(LanguageConfig::markup(MSG_GOT), "x", prize));
    });
}
