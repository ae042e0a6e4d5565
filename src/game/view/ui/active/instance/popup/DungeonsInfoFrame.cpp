/*
 * Fills and runs the popup of one instance: show() puts a row on the stage, fill() writes its
 * texts, boss picture, prizes and button states, and tap() leads to a fight, a sweep or an instant
 * win. The row on show is the static instanceTableVO, which outlives hide() and is replaced when
 * ModeScroll reports another mode. The starts pass through checks and questions that may answer
 * later, so their callbacks carry the start to run. The object must be owned by a shared_ptr,
 * since those waits take weak pointers from it.
 */
#include "game/view/ui/active/instance/popup/DungeonsInfoFrame.h"

#include <cmath>
#include <optional>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DropTable.h"
#include "game/data/table/InstanceTable.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/instance/popup/ModeScroll.h"
#include "game/view/ui/active/mailFrame/PrizeFrame.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/selectBoss/SelectBossFrame.h"
#include "game/view/ui/popup/sweepFrame/SweepFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int FORCE_MSG = 818;
constexpr int NOT_PASSED_MSG = 825, NO_VIT_MSG = 826, BUY_VIT_MSG = 827, NO_SWEEP_POINT_MSG = 828,
              NO_SCROLL_MSG = 829, WIN_OR_MSG = 830, WIN_SCROLL_MSG = 831, VIT_BOUGHT_MSG = 832,
              SPEND_MSG = 428;
// The head frame's refusal of a purchase: the vitality is full already.
constexpr int VIT_FULL_MSG = 1094;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// A missing box or field is skipped without a word, so a skin without one of the names still fills
// the rest.
void setText(const std::shared_ptr<rt::DisplayObjectContainer>& box, std::string_view name,
             const std::string& text) {
    if (!box) return;
    if (auto field = box->getChild<rt::TextField>(name)) field->setText(text);
}

// Changes only the look: a dimmed button still takes taps, which is why tap() and the checks
// behind it test the limits again. Either branch replaces the whole filter list of the button.
void dim(const std::shared_ptr<rt::DisplayObject>& button, bool dimmed) {
    if (!button) return;
    if (dimmed)
        button->setFilters({UiConfig::DISABLE_CMF});
    else
        button->setFilters({});
}

}  // namespace

// An icon number of 12 ends in "instanceSwf/12.png". The address also forms the name of the load
// event, so loading, listening and unlistening must use the same string.
std::string DungeonsInfoFrame::iconUrl(int bossIcon) {
    return Config::ASSET_URL + std::string(UiConfig::ROLEIMG_FILE) + "instanceSwf/" +
           std::to_string(bossIcon) + ".png";
}

// D above 0 compares with the recommended strength, D at or below 0 with the
// team's own; a quotient that is not a number is the hardest word.
DungeonsInfoFrame::Rating DungeonsInfoFrame::rate(double t, double r) {
    // Above the recommendation: t = 150, r = 100 gives d = 50 and q = 0.5, still the first word; t
    // = 180 gives 0.8 and the second. With r = 0 the quotient counts as infinite and falls through
    // to the third.
    const double d = t - r;
    if (d > 0) {
        const double q = r == 0 ? INFINITY : d / r;
        if (q <= 0.5) return {819, "#FFFFFF"};
        if (q <= 1) return {820, "#1EFF2E"};
        return {821, "#B7B7B7"};
    }
    // The divisor is now the team's own strength: t = 80, r = 100 gives -0.25 and message 822, t =
    // 50 gives -1 and 823. Equal strengths above 0 give 0, thus 822. With t = 0 and r above 0 the
    // quotient is minus infinity and ends at 824.
    const double q = d / t;
    // Both strengths at 0 give 0 / 0. A NaN fails each comparison below, so the test names that
    // case openly.
    if (std::isnan(q)) return {824, "#FF0000"};
    if (q >= -0.5) return {822, "#FFC600"};
    if (q >= -1) return {823, "#FF6000"};
    return {824, "#FF0000"};
}

DungeonsInfoFrame::DungeonsInfoFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    // Made before the skin is looked up, because align() and unShowDungeonsInfo() use it without a
    // null check even when the skin could not be created.
    under_ = std::make_shared<rt::Sprite>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CAMPAIGN_INFO_NAME);
    if (!skin_) return;
    skin_->setName("dungeonsInfoMc");
    // These parts only display something, so they and their children are taken out of mouse input;
    // the buttons, modeMc and prizeMc are not in the list.
    for (const char* name : {"bg", "descTxt", "lvTxt", "vitTxt", "forceTxt", "styleMc", "normalMc", "winMc",
                             "lvLabel", "vitLabel", "prizeLabel"}) {
        auto part = skin_->getChild<rt::DisplayObject>(name);
        if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(part)) area->setMouseEnabled(false);
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part))
            box->setMouseChildren(false);
    }
    boss_ = skin_->getChild<rt::DisplayObjectContainer>("styleMc");
    mode_ = std::make_shared<ModeScroll>(skin_->getChild<rt::DisplayObjectContainer>("modeMc"), skin_);
    prizes_ = std::make_shared<mail::PrizeFrame>(skin_->getChild<rt::DisplayObjectContainer>("prizeMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &DungeonsInfoFrame::onClick));
    align();
}

// The listeners are bound to this object's address, so each one still registered has to go before
// the memory does, including that of a picture still loading.
DungeonsInfoFrame::~DungeonsInfoFrame() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(ModeScroll::MODE_CHANGE,
                                      rt::listener(this, &DungeonsInfoFrame::onModeChange));
    EventManager::removeEventListener(PlayerData::VIT_UPDATE, rt::listener(this, &DungeonsInfoFrame::onVit));
    if (!bossUrl_.empty())
        EventManager::removeEventListener(IconLoad::eventOf(bossUrl_),
                                          rt::listener(this, &DungeonsInfoFrame::onBossIcon));
}

// Also serves a call while the popup is up, as when another row is picked: listeners are added
// only when the skin is off the stage, so they are not registered a second time. The onStage()
// test must therefore come before the addChild calls.
void DungeonsInfoFrame::show(const std::shared_ptr<InstanceTableVO>& row) {
    auto parent = parent_.lock();
    if (!row || !skin_ || !parent) return;
    instanceTableVO = row;
    if (!onStage()) {
        EventManager::addEventListener(ModeScroll::MODE_CHANGE,
                                       rt::listener(this, &DungeonsInfoFrame::onModeChange));
        EventManager::addEventListener(PlayerData::VIT_UPDATE, rt::listener(this, &DungeonsInfoFrame::onVit));
    }
    touch_->start();
    // The cover goes in first so that it lies beneath the popup.
    parent->addChild(under_);
    parent->addChild(skin_);
    // The mode switch appears once the instance is passed in at least one mode; until then the
    // row's own mode stands.
    if (passedAny())
        mode_->show(row);
    else
        mode_->hide();
    isShow_ = true;
    fill();
}

bool DungeonsInfoFrame::onStage() const {
    return skin_ && skin_->parent() != nullptr;
}

// Clears isShow_ first, so a later showInfo() does nothing until show() is called with a row
// again.
void DungeonsInfoFrame::hide() {
    isShow_ = false;
    unShowDungeonsInfo();
}

// Off the screen, but isShow stays as it was so that showInfo brings the
// same row back.
void DungeonsInfoFrame::unShowDungeonsInfo() {
    EventManager::removeEventListener(ModeScroll::MODE_CHANGE,
                                      rt::listener(this, &DungeonsInfoFrame::onModeChange));
    EventManager::removeEventListener(PlayerData::VIT_UPDATE, rt::listener(this, &DungeonsInfoFrame::onVit));
    if (touch_) touch_->stop();
    if (prizes_) prizes_->hide();
    if (mode_) mode_->hide();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (under_->parent()) under_->parent()->removeChild(under_.get());
}

void DungeonsInfoFrame::showInfo() {
    if (isShow_ && instanceTableVO) show(instanceTableVO);
}

// Centres the skin by setting its origin to half the stage size and redraws the cover; it has to
// run again when the stage size changes.
void DungeonsInfoFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*under_);
}

// The record of an instance holds one flag per mode, indexed by 0 or 1. No row, no record or a
// mode outside that range all count as not passed.
bool DungeonsInfoFrame::passedIn(int mode) const {
    const auto& row = instanceTableVO;
    const auto found = row ? InstanceData::data.find(row->id) : InstanceData::data.end();
    return found != InstanceData::data.end() && mode >= 0 && mode < 2 && found->second[mode];
}

bool DungeonsInfoFrame::passedAny() const {
    return passedIn(NORMAL_MODE) || passedIn(ELITE_MODE);
}

// Having exactly the cost is enough: 6 vitality for a cost of 6 is not short.
bool DungeonsInfoFrame::vitShort() const {
    return instanceTableVO && PlayerData::vit() < instanceTableVO->vit;
}

void DungeonsInfoFrame::fill() {
    const auto& row = instanceTableVO;
    if (!row || !skin_) return;
    // A mode other than elite is read as normal, which keeps the index into the two-entry cost
    // arrays within bounds.
    const int mode = row->mode == ELITE_MODE ? ELITE_MODE : NORMAL_MODE;
    setText(skin_, "descTxt", row->txt);
    setText(skin_, "lvTxt", "Lv." + std::to_string(row->lv));
    setText(skin_, "vitTxt", std::to_string(row->vit));
    const Rating rating = rate(PlayerData::teamStrength(), row->strength);
    if (auto force = skin_->getChild<rt::TextField>("forceTxt"))
        force->setHtmlText("<FONT COLOR=\"#FFC600\">" + msg(FORCE_MSG) + ":</FONT><FONT COLOR=\"" +
                           std::string(rating.colour) + "\">" + StringUtil::escapeHtml(msg(rating.msg)) +
                           "</FONT>");
    const auto normal = skin_->getChild<rt::DisplayObjectContainer>("normalMc");
    const auto win = skin_->getChild<rt::DisplayObjectContainer>("winMc");
    for (const auto& panel : {normal, win}) {
        setText(panel, "sweepPointTxt", std::to_string(SWEEP_POINT_SPEND[mode]));
        setText(panel, "vitTxt", std::to_string(row->vit));
    }
    setText(win, "rmbTxt", std::to_string(mode == NORMAL_MODE ? rmb1 : rmb2));
    loadBoss();
    const auto drop = DropTable::data.find(row->dropId);
    // An unknown drop id gives an empty list, which is still shown so that the prizes of the
    // previous row do not stay.
    const DropTable::Prizes list =
        drop == DropTable::data.end() ? DropTable::Prizes{} : DropTable::getDropPrize(drop->second);
    prizes_->show(list);
    // Buttons and price panels follow the pass flag of the mode on show, so switching between
    // normal and elite can change them.
    const bool passed = passedIn(mode);
    dim(skin_->getChild<rt::DisplayObject>("autoBtn"), !passed);
    dim(skin_->getChild<rt::DisplayObject>("winBtn"), !passed);
    if (normal) normal->setVisible(passed);
    if (win) win->setVisible(passed);
    updataVit(true);
}

// Swaps the boss picture. Child 0 of the box belongs to the skin and stays; whatever was added
// above it is removed.
void DungeonsInfoFrame::loadBoss() {
    if (!boss_ || !instanceTableVO) return;
    while (boss_->numChildren() > 1) boss_->removeChildAt(boss_->numChildren() - 1);
    // Stop listening for the previous address before bossUrl_ is overwritten, or a late picture of
    // the old boss would be laid over the new one.
    if (!bossUrl_.empty())
        EventManager::removeEventListener(IconLoad::eventOf(bossUrl_),
                                          rt::listener(this, &DungeonsInfoFrame::onBossIcon));
    bossUrl_ = iconUrl(instanceTableVO->bossIcon);
    // Listening starts before the load, so an answer that comes at once is not missed.
    EventManager::addEventListener(IconLoad::eventOf(bossUrl_),
                                   rt::listener(this, &DungeonsInfoFrame::onBossIcon));
    IconLoad::loadData(bossUrl_);
}

void DungeonsInfoFrame::onBossIcon(const rt::Value& bitmap) {
    // Each load is answered once; without this, a later load event for the same address would add
    // a second copy of the picture.
    EventManager::removeEventListener(IconLoad::eventOf(bossUrl_),
                                      rt::listener(this, &DungeonsInfoFrame::onBossIcon));
    auto data = bitmap.native<rt::BitmapData>();
    if (!data || !boss_) return;
    auto picture = std::make_shared<rt::Bitmap>(data, "auto", true);
    boss_->addChild(picture);
}

size_t DungeonsInfoFrame::prizeCount() const {
    const auto& list = prizes_ ? prizes_->list() : nullptr;
    return list ? list->touchListData.size() : 0;
}

// The flag is not used. The state is worked out afresh from the current vitality, so a purchase or
// a regained point lifts the dimming through onVit().
void DungeonsInfoFrame::updataVit(bool) {
    if (skin_) dim(skin_->getChild<rt::DisplayObject>("beginBtn"), vitShort());
}

void DungeonsInfoFrame::onVit(const rt::Value&) {
    updataVit(true);
}

// The event carries true for normal and false for elite. The id stays and only the mode's row is
// looked up; if there is none, the popup keeps the row it has.
void DungeonsInfoFrame::onModeChange(const rt::Value& normal) {
    if (!instanceTableVO) return;
    const auto row =
        InstanceTable::getInstanceTableVO(instanceTableVO->id, normal.toBool() ? NORMAL_MODE : ELITE_MODE);
    if (!row) return;
    instanceTableVO = row;
    fill();
}

void DungeonsInfoFrame::onClick(const rt::Value& target) {
    // Climbs from the tapped object to the nearest ancestor with a button name and stops at the
    // skin, so taps on other parts do nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn" || name == "beginBtn" || name == "autoBtn" || name == "winBtn")
            return tap(name);
    }
}

void DungeonsInfoFrame::tap(std::string_view name) {
    if (!instanceTableVO) return;
    if (name == "closeBtn") return hide();
    const int mode = instanceTableVO->mode == ELITE_MODE ? ELITE_MODE : NORMAL_MODE;
    if (name == "autoBtn" || name == "winBtn") {
        // For the normal mode a pass in either mode opens the sweeps; the elite mode asks for its
        // own pass.
        const bool open = mode == NORMAL_MODE ? passedAny() : passedIn(ELITE_MODE);
        if (!open) {
            Message::show(msg(NOT_PASSED_MSG));
            return;
        }
        return sweepChecks(name == "autoBtn" ? SWEEP : WIN);
    }
    if (name == "beginBtn") {
        if (vitShort())
            return buyVit(
                [this] {
                    // The kind is recorded when the fight starts and not at the tap, so a purchase
                    // that is declined leaves the last kind in place.
                    autoOrWin_ = FIGHT;
                    startFight();
                },
                FIGHT);
        autoOrWin_ = FIGHT;
        startFight();
    }
}

// Repeats the last kind started, with the checks run again; after a fight it does nothing. The
// argument is not used.
void DungeonsInfoFrame::goOnSweep(bool) {
    if (autoOrWin_ == SWEEP || autoOrWin_ == WIN) sweepChecks(autoOrWin_);
}

// Tests in order: vitality, sweep points, then for an instant win the scrolls or ingots and the
// spending question. Vitality comes first because buyVit() takes over from there and tests the
// points itself before it runs the start.
void DungeonsInfoFrame::sweepChecks(int kind) {
    const auto& row = instanceTableVO;
    if (!row) return;
    const auto then = [this, kind] { kind == SWEEP ? startSweep() : startWin(); };
    if (vitShort()) return buyVit(then, kind);
    const int mode = row->mode == ELITE_MODE ? ELITE_MODE : NORMAL_MODE;
    if (PlayerData::sweepPoint() < SWEEP_POINT_SPEND[mode]) {
        Message::show(msg(NO_SWEEP_POINT_MSG));
        // Leaves isShow_ set while SweepFrame is open, so showInfo() can bring this row back
        // afterwards.
        unShowDungeonsInfo();
        PopupLayer::show(FrameClass::of<SweepFrame>());
        return;
    }
    if (kind == SWEEP) return startSweep();
    const int price = mode == NORMAL_MODE ? rmb1 : rmb2;
    const int scrolls = WIN_ITEM_NUM[mode];
    // Refused only when both means fall short. In elite mode 2 scrolls are needed: with 1 scroll
    // the win still goes on if the ingots reach rmb2.
    if (ItemData::getItemNum(WINI_TEMID) < scrolls && PlayerData::rmb() < price) {
        Message::show(msg(NO_SCROLL_MSG));
        return;
    }
    if (isNotPrompt1) return startWin();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(SPEND_MSG), price, LanguageConfig::markup(WIN_OR_MSG),
                            scrolls, LanguageConfig::markup(WIN_SCROLL_MSG)),
        [this](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // The tick is stored only on consent, and a missing answer means the question comes
            // again. The flag is static, so it holds for later instances too.
            isNotPrompt1 = box.value_or(false);
            startWin();
        },
        true, true, true);
}

// The vitality a start lacks: bought for ingots within the day's allowance,
// then the start runs (a sweep's only when its points suffice).
void DungeonsInfoFrame::buyVit(std::function<void()> then, int kind) {
    if (PlayerData::buyVitNum() >= AttrData::getBuyMaxNum()) {
        Message::show(msg(NO_VIT_MSG));
        return;
    }
    const int price = AttrData::getBuyVitRmb();
    // Kept as a closure because it runs either at once or after the question. The ingots are
    // compared when it runs, so a balance that changed meanwhile counts.
    auto buy = [this, then, kind, price] {
        if (PlayerData::rmb() < price) return RechargePrompt::show();
        auto finish = BusyReply::begin(0);
        std::weak_ptr<rt::Object> self = shared_from_this();
        AttrData::buyVit([this, then, kind, finish, self](const rt::Value& reply) {
            // finish() stands first so that it is called even when the frame is gone; the weak
            // pointer then keeps the rest from touching a destroyed object.
            if (!finish() || !self.lock()) return;
            // A refusal is told and the start does not follow; the popup
            // stays as it was, ready for another tap.
            const int result = reply[0].toInt();
            if (result == 0) Message::show(msg(VIT_FULL_MSG));
            if (result != 1) return;
            Message::show(msg(VIT_BOUGHT_MSG));
            // Read from the row on show when the reply arrives, since the mode may have been
            // switched during the wait.
            const int mode =
                instanceTableVO && instanceTableVO->mode == ELITE_MODE ? ELITE_MODE : NORMAL_MODE;
            if (kind != FIGHT && PlayerData::sweepPoint() < SWEEP_POINT_SPEND[mode]) {
                Message::show(msg(NO_SWEEP_POINT_MSG));
                unShowDungeonsInfo();
                PopupLayer::show(FrameClass::of<SweepFrame>());
                return;
            }
            then();
        });
    };
    if (isNotPrompt) return buy();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(NO_VIT_MSG), ",", LanguageConfig::markup(SPEND_MSG), price,
                            LanguageConfig::markup(BUY_VIT_MSG)),
        [buy](bool ok, std::optional<bool> box) {
            if (!ok) return;
            isNotPrompt = box.value_or(false);
            buy();
        },
        true, true, true);
}

void DungeonsInfoFrame::startFight() {
    // A copy of the pointer, not a reference to the static: the question about low health may be
    // answered later, and the start must use the row it was asked for.
    const auto row = instanceTableVO;
    if (!row) return;
    auto go = [this, row] {
        isSweep = false;
        BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml");
        // Closes the popup before the instance is entered; row is held by the closure, so nothing
        // here depends on the static.
        hide();
        InstanceData::inInstance(row->id, row->mode);
    };
    if (LineupData::isEnoughBlood()) return go();
    NormalWarn::show(FightData::FIGHT_HP_STR(), [go](bool ok, std::optional<bool>) {
        if (ok) go();
    });
}

void DungeonsInfoFrame::startSweep() {
    const auto row = instanceTableVO;
    if (!row) return;
    auto go = [this, row] {
        // Set inside the closure, so declining the health question changes neither the kind nor
        // isSweep.
        autoOrWin_ = SWEEP;
        isSweep = true;
        // The wait is set up before the request is sent, so the answer cannot arrive unheard.
        // startWin() keeps the same order, but asks nothing about health.
        waitOutcome();
        InstanceData::autoInstance(row->id, row->mode);
    };
    if (LineupData::isEnoughBlood()) return go();
    NormalWarn::show(FightData::FIGHT_HP_STR(), [go](bool ok, std::optional<bool>) {
        if (ok) go();
    });
}

void DungeonsInfoFrame::startWin() {
    const auto row = instanceTableVO;
    if (!row) return;
    autoOrWin_ = WIN;
    isSweep = true;
    waitOutcome();
    InstanceData::winInstance(row->id, row->mode);
}

// The server answers a sweep with its pass drops; the busy wait ends on them
// or on its time-out.
void DungeonsInfoFrame::waitOutcome() {
    // The wait holds only a weak pointer: it does not keep the frame alive, and an answer that
    // comes after its end is dropped.
    std::weak_ptr<rt::Object> self = shared_from_this();
    BusyReply::wait(
        InstanceData::PASS_DROP_UPDATE,
        [self](const rt::Value& v) {
            if (auto frame = std::static_pointer_cast<DungeonsInfoFrame>(self.lock())) frame->onOutcome(v);
        },
        0);
}

// Closes the popup in full, isShow_ included, before the result window opens, so showInfo() will
// not bring it back on top.
void DungeonsInfoFrame::onOutcome(const rt::Value&) {
    hide();
    EventManager::dispatchEvent(MAIN_FRAME_START_OR_STOP, false);
    PopupLayer::show(FrameClass::of<SelectBossFrame>());
}
