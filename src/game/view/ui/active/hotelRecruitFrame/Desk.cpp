/*
 * Runs one recruit desk from its table row, the state held in RecruitData and the player's taps.
 * show() starts the figure load, the touch and the redraw, and redraw() sets the free or paid mark
 * and follows the cool-down through onTime(). A tap leads to freeRecruit() or paidRecruit(), and
 * both routes end in onRecruited(), which redraws the desk and announces the partner. The
 * cool-down and the free count are read from RecruitData at each use and not stored here. The
 * recruit and prompt callbacks hold the desk weakly, so they do nothing to a desk that has gone.
 */
#include "game/view/ui/active/hotelRecruitFrame/Desk.h"

#include <functional>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/partner/MateRecruitParTable.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double BAR_TWEEN = 300;
constexpr int FREE_FRAME = 1, PAID_FRAME = 2;

std::shared_ptr<rt::DisplayObjectContainer> floatMc(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    return skin ? skin->getChild<rt::DisplayObjectContainer>("floatMc") : nullptr;
}

// The tap target lies two levels down, as floatMc and then mc. A missing level gives null, and
// onClick() then finds nothing to recruit on.
std::shared_ptr<rt::DisplayObjectContainer> tapMc(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    auto holder = floatMc(skin);
    return holder ? holder->getChild<rt::DisplayObjectContainer>("mc") : nullptr;
}

}  // namespace

// show() and onRole() must build the same string here, since the load event's name is made from
// it.
std::string Desk::roleUrl(int roleId) {
    return Config::ASSET_UI_URL + std::string(ROLE_URL) + std::to_string(roleId) + ".skn";
}

Desk::Desk(std::shared_ptr<rt::DisplayObjectContainer> deskSkin, int deskType)
    : type(deskType), skin(std::move(deskSkin)) {
    // An empty container stands in for a missing skin, so the rest of the class can use skin
    // without a test.
    if (!skin) skin = std::make_shared<rt::DisplayObjectContainer>();
    auto found = MateRecruitParTable::data.find(type);
    // A type without a table row leaves row_ null; its cost then counts as 0 and its cool-down
    // length as 1.
    if (found != MateRecruitParTable::data.end()) row_ = found->second;
    // Kept as a member because onTime() takes the bar off the skin and must be able to put the
    // same one back.
    cdBar_ = skin->getChild<rt::DisplayObjectContainer>("cdBar");
    bar_ = std::make_shared<BaseProgressBar>();
    if (cdBar_) bar_->setup(cdBar_->getChildByName("bar"), BAR_TWEEN);
    if (auto mc = tapMc(skin)) mc->setMouseChildren(false);
    if (type != 1)
        if (auto mc = tapMc(skin))
            if (auto num = mc->getChildByName("numMc")) num->setVisible(false);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &Desk::onClick));
}

Desk::~Desk() {
    hide();
}

bool Desk::gateOpen() const {
    // The range test must come first because type is used as an index: desk 2 reads FUN_IDS[1]. A
    // type outside 1 to 3 counts as closed.
    return type >= 1 && type <= 3 && FunOpenData::isOpen(FUN_IDS[type - 1]);
}

void Desk::show() {
    shown_ = true;
    EventManager::addEventListener(FunOpenData::OPEN, rt::listener(this, &Desk::onFunOpen));
    if (!role_ && type >= 1 && type <= 3) {
        const std::string url = roleUrl(ROLE_IDS[type - 1]);
        // The listener goes on before the load starts, so that a load that ends at once is still
        // heard.
        EventManager::addEventListener(UiLoader::eventOf(url), rt::listener(this, &Desk::onRole));
        UiLoader::load(url);
    } else if (role_) {
        // hide() took the figure off its holder but kept it in role_, so a later show() puts it
        // back without a new load.
        if (auto holder = skin->getChild<rt::DisplayObjectContainer>("role")) holder->addChild(role_);
    }
    touch_->start();
    redraw();
    // No OPEN event reaches a hidden desk, so the gate is read again here.
    onFunOpen({});
}

void Desk::hide() {
    shown_ = false;
    EventManager::removeEventListener(FunOpenData::OPEN, rt::listener(this, &Desk::onFunOpen));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &Desk::onTime));
    if (touch_) touch_->stop();
    if (role_ && role_->parent()) role_->parent()->removeChild(role_.get());
}

void Desk::onRole(const rt::Value&) {
    if (type < 1 || type > 3) return;
    const int id = ROLE_IDS[type - 1];
    // One answer is enough: role_ holds the figure from here on.
    EventManager::removeEventListener(UiLoader::eventOf(roleUrl(id)), rt::listener(this, &Desk::onRole));
    role_ = rt::ClassRegistry::instance().create("asset.ui.hotel" + std::to_string(id));
    if (!role_) return;
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(role_)) box->setMouseChildren(false);
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(role_))
        interactive->setMouseEnabled(false);
    // The load may end after hide(). The figure then waits in role_ for the next show().
    if (!shown_) return;
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>("role")) holder->addChild(role_);
}

void Desk::onFunOpen(const rt::Value&) {
    // The tap target is inside floatMc, so it disappears with it; the figure hangs in the skin's
    // "role" holder and stays.
    if (auto holder = floatMc(skin)) holder->setVisible(gateOpen());
}

void Desk::redraw() {
    // Must come before onTime(), which takes the listener off again when no cool-down runs. In the
    // other order an idle desk would go on ticking.
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &Desk::onTime));
    onTime();
    auto mc = tapMc(skin);
    auto getMc = mc ? mc->getChild<rt::MovieClip>("getMc") : nullptr;
    if (getMc) getMc->gotoAndStop(RecruitData::getTime(type) > 0 ? PAID_FRAME : FREE_FRAME);
    if (type != 1 || !mc) return;
    auto num = mc->getChild<rt::DisplayObjectContainer>("numMc");
    // Desk 1 needs a free recruit left as well as an ended cool-down. With count 0 and time 0 the
    // line above picks the free mark, and this branch turns it into the paid one.
    if (RecruitData::count <= 0) {
        if (num) num->setVisible(false);
        if (getMc) getMc->gotoAndStop(PAID_FRAME);
        return;
    }
    if (num) {
        num->setVisible(true);
        if (auto txt = num->getChild<rt::TextField>("txt")) txt->setText(std::to_string(RecruitData::count));
    }
}

// The end of a cool-down takes the bar away but leaves the free or paid
// mark as it was until the next redraw; a tap decides by the moment anyway.
void Desk::onTime(const rt::Value&) {
    const int t = RecruitData::getTime(type);
    if (t > 0) {
        if (cdBar_ && !cdBar_->parent()) skin->addChild(cdBar_);
        // The fallback of 1 keeps the division below from meeting zero. With 150 left of a
        // cool-down of 600 the progress is 0.25, so the bar shrinks as the wait runs out.
        const double cd = row_ && row_->cd > 0 ? row_->cd : 1;
        bar_->setProgress(t / cd);
        if (auto txt = cdBar_ ? cdBar_->getChild<rt::TextField>("txt") : nullptr)
            txt->setText(TimeUtils::getTimeFormat(t));
        return;
    }
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &Desk::onTime));
    if (cdBar_ && cdBar_->parent()) cdBar_->parent()->removeChild(cdBar_.get());
}

void Desk::onClick(const rt::Value& target) {
    auto mc = tapMc(skin);
    // Walks from the object hit up to the skin, so a tap on a part inside mc counts as one on mc,
    // and a tap elsewhere on the desk does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (!mc || at != mc.get()) continue;
        // The count is tested before the cool-down, so desk 1 with neither gives the lack of free
        // recruits as its reason.
        if (type == 1 && RecruitData::count <= 0) return paidRecruit(LanguageConfig::getMsg(MSG_NO_FREE));
        if (RecruitData::getTime(type) > 0) return paidRecruit(LanguageConfig::getMsg(MSG_COOLING));
        return freeRecruit();
    }
}

void Desk::freeRecruit() {
    if (auto error = RecruitData::getError()) return Message::show(*error);
    auto done = BusyReply::begin(0);
    std::weak_ptr<rt::Object> self = weak_from_this();
    RecruitData::recruit(type, [self, done](int serverId) {
        // Ends the busy state before the desk is looked for, so it ends even when the desk is
        // gone.
        done();
        if (auto desk = std::static_pointer_cast<Desk>(self.lock())) desk->onRecruited(serverId);
    });
}

void Desk::paidRecruit(const std::string& reason) {
    if (auto error = RecruitData::getError()) return Message::show(*error);
    if (isNotPrompt) return payAndRecruit();
    const int cost = row_ ? row_->cost : 0;
    std::weak_ptr<rt::Object> self = weak_from_this();
    NormalWarn::show(
        StringUtil::compose(StringUtil::Markup{reason}, ",", LanguageConfig::markup(MSG_ASK), cost,
                            LanguageConfig::markup(MSG_ASK_TAIL)),
        [self](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Stored only on a yes, so a cancelled prompt leaves the choice as it was; an absent
            // box counts as unticked.
            isNotPrompt = box.value_or(false);
            if (auto desk = std::static_pointer_cast<Desk>(self.lock())) desk->payAndRecruit();
        },
        true, true, true);
}

// The ingots go from the mirror before the server answers; the server's
// push brings the true count if it refuses.
void Desk::payAndRecruit() {
    const int cost = row_ ? row_->cost : 0;
    // Checked when the payment is made and not when the prompt opened, as the balance may change
    // in between. A balance equal to the cost passes and leaves 0.
    if (PlayerData::rmb() < cost) {
        RechargePrompt::show();
        return;
    }
    PlayerData::setRmb(PlayerData::rmb() - cost);
    auto done = BusyReply::begin(0);
    std::weak_ptr<rt::Object> self = weak_from_this();
    RecruitData::rmbRecruit(type, [self, done](int serverId) {
        done();
        if (auto desk = std::static_pointer_cast<Desk>(self.lock())) desk->onRecruited(serverId);
    });
}

void Desk::onRecruited(int serverId) {
    redraw();
    // An id of 0 still redraws the desk but announces no card.
    if (serverId != 0) EventManager::dispatchEvent(SHOW_CARD, serverId);
}
