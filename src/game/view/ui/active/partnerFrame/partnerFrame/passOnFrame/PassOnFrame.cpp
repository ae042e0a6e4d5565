/*
 * Lets the player give up several partners to raise the experience of one host. A partner picked
 * in the list moves to a free seat and into byEatPool_, keyed by seat number, and onRemove moves
 * it back; after each move drawGain updates the total and the button. send takes the pool out of
 * the roster, posts the request and plays an effect on the host when the reply comes. redraw
 * starts over with an empty pool, and relies on a hidden avatar meaning a free seat.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/active/partnerFrame/PartnerTips.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnList.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PORTRAIT_BOX = 72;
constexpr double BAR_TWEEN_MS = 300;

// Makes a portrait centred in its 72 box, at 36, 36. It is returned even when there is no holder,
// so callers can update it without a check.
std::shared_ptr<IconBitmap> portraitIn(const std::shared_ptr<rt::DisplayObjectContainer>& holder) {
    auto icon = std::make_shared<IconBitmap>(PORTRAIT_BOX, PORTRAIT_BOX);
    icon->setX(PORTRAIT_BOX / 2);
    icon->setY(PORTRAIT_BOX / 2);
    if (holder) holder->addChild(icon);
    return icon;
}

// Finds where the portrait goes: inside the quality clip if the avatar has one, otherwise directly
// in the avatar. The result is null when either the avatar or its iconMc is absent.
std::shared_ptr<rt::DisplayObjectContainer> iconHolder(
    const std::shared_ptr<rt::DisplayObjectContainer>& avatar) {
    auto quality = avatar ? avatar->getChild<rt::DisplayObjectContainer>("quality") : nullptr;
    auto in = quality ? quality : avatar;
    return in ? in->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr;
}

}  // namespace

PassOnFrame::PassOnFrame(const std::shared_ptr<rt::Sprite>& backdrop)
    : CandidatePopup(backdrop, PassOnList::ADD_ROLE) {
    tips_ = std::make_shared<PartnerTips>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    // Without a skin the list, bar and touch are not made, which is why seat, isShowing and the
    // destructor test for null.
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    list_ = std::make_shared<PassOnList>(skin_->getChild<rt::DisplayObjectContainer>("listMc"));
    // The base class and this one work on the same list object.
    candidates_ = list_;
    auto host = skin_->getChild<rt::DisplayObjectContainer>("hostAvatar");
    // With its children out of the way a tap reports the avatar itself, whose name onClick looks
    // for.
    if (host) host->setMouseChildren(false);
    hostIcon_ = portraitIn(iconHolder(host));
    smallIcon_ = portraitIn(skin_->getChild<rt::DisplayObjectContainer>("smallAvatarMc"));
    for (int n = 1; n <= SEATS; ++n) {
        auto avatar = seat(n);
        if (avatar) avatar->setMouseChildren(false);
        seatIcons_[n] = portraitIn(iconHolder(avatar));
    }
    bar_ = std::make_shared<BaseProgressBar>();
    bar_->setup(skin_->getChildByName("bar"), BAR_TWEEN_MS);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PassOnFrame::onClick));
}

PassOnFrame::~PassOnFrame() {
    if (touch_) touch_->stop();
    // The effect may still be playing, and its frame listener is bound to this object.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &PassOnFrame::onEffectFrame));
}

// Seats count from 1 to SEATS. Null means that the skin or that avatar is absent, so callers check
// the result.
std::shared_ptr<rt::DisplayObjectContainer> PassOnFrame::seat(int n) const {
    return skin_ ? skin_->getChild<rt::DisplayObjectContainer>(std::string(AVATAR_NAME) + std::to_string(n))
                 : nullptr;
}

bool PassOnFrame::isShowing() const {
    return skin_ && skin_->parent();
}

// Every roster change starts again from an empty set of victims.
void PassOnFrame::redraw(const rt::Value&) {
    // Until a host is set there is nothing to draw, and the lines below read through it.
    if (!host_) return;
    const auto* row = MateRecruitTable::getTableVO(host_->tableId);
    const auto& base = *host_->fightPlayerVO->baseRoleVO;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(PartnerLook::levelAndName(base.lv, row));
    // The weapon and quality clips use table values as frame numbers; a host without a row falls
    // back to frame 1.
    if (auto weapon = skin_->getChild<rt::MovieClip>("weaponStyleMc"))
        weapon->gotoAndStop(row ? row->skill : 1);
    if (auto host = skin_->getChild<rt::MovieClip>("hostAvatar")) host->gotoAndStop(row ? row->quality : 1);
    if (row) {
        hostIcon_->update(row->icon, {}, true);
        smallIcon_->update(row->icon, {}, true);
    }
    if (auto lv = skin_->getChild<rt::TextField>("lvTxt")) lv->setText("Lv." + std::to_string(base.lv));
    const int need = AttrTable::expOf(base.lv);
    // A level that needs no experience shows an empty bar instead of dividing by zero. With 150 of
    // 600 the bar stands at 0.25.
    bar_->setProgress(need > 0 ? static_cast<double>(base.exp) / need : 0);
    if (auto exp = skin_->getChild<rt::TextField>("expTxt"))
        exp->setText(std::to_string(base.exp) + "/" + std::to_string(need));
    // The pool and the avatars are reset together, because onAddRole judges a seat by its avatar's
    // visibility and onRemove and send go by the pool.
    byEatPool_.clear();
    for (int n = 1; n <= SEATS; ++n)
        if (auto avatar = seat(n)) avatar->setVisible(false);
    drawGain();
    list_->update(host_);
}

// Each victim gives half of what its level asks for, whatever experience it has gathered itself.
// Halves are cut per partner: two victims at 101 give 50 + 50 = 100, not 101.
int PassOnFrame::gainOf(const std::map<int, std::shared_ptr<PartnerVO>>& victims) {
    int gain = 0;
    for (const auto& [n, vo] : victims)
        if (vo) gain += AttrTable::expOf(vo->fightPlayerVO->lv()) / 2;
    return gain;
}

void PassOnFrame::drawGain() {
    const int gain = gainOf(byEatPool_);
    if (auto txt = skin_->getChild<rt::TextField>("getExpTxt")) txt->setText(std::to_string(gain));
    // The button is off while there is nothing to gain, no host, or a host already at the player's
    // own level.
    if (auto ok = skin_->getChild<TouchBtn>("okBtn"))
        ok->setDisable(gain == 0 || !host_ || host_->fightPlayerVO->lv() >= PlayerData::lv());
}

void PassOnFrame::onAddRole(const rt::Value& payload) {
    auto vo = payload.native<PartnerVO>();
    if (!vo) return;
    for (int n = 1; n <= SEATS; ++n) {
        auto avatar = seat(n);
        // Takes the lowest free seat: with 1 and 3 filled the partner goes to 2. Seats missing
        // from the skin are passed over.
        if (!avatar || avatar->visible()) continue;
        // Leaves the list as it enters the pool, so the same partner cannot be picked twice.
        list_->delRole(vo);
        byEatPool_[n] = vo;
        const auto* row = MateRecruitTable::getTableVO(vo->tableId);
        if (auto name = avatar->getChild<rt::TextField>("nameTxt"))
            name->setHtmlText(PartnerLook::qualityName(row));
        if (auto quality = avatar->getChild<rt::MovieClip>("quality"))
            quality->gotoAndStop(row ? row->quality : 1);
        if (auto lv = avatar->getChild<rt::TextField>("lvTxt"))
            lv->setText("Lv." + std::to_string(vo->fightPlayerVO->lv()));
        if (row) seatIcons_[n]->update(row->icon, {}, true);
        avatar->setVisible(true);
        drawGain();
        return;
    }
    // Reached when the loop found no free seat; the partner stays in the list.
    Message::show(LanguageConfig::getMsg(874));
}

void PassOnFrame::onRemove(const rt::Value& payload) {
    auto vo = payload.native<PartnerVO>();
    if (!vo) return;
    for (auto it = byEatPool_.begin(); it != byEatPool_.end(); ++it) {
        // Matched by server id, so the payload may be a different object for the same partner.
        if (it->second->serverId != vo->serverId) continue;
        if (auto avatar = seat(it->first)) avatar->setVisible(false);
        // Erasing ends the iterator, so the loop is left through the return below. The other
        // victims keep their seats, and the gap is filled by the next pick.
        byEatPool_.erase(it);
        list_->addRole(vo);
        drawGain();
        return;
    }
}

void PassOnFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    const rt::DisplayObject* at = object.get();
    // Climbs to the nearest ancestor with a name handled below. Reaching the skin or the top means
    // that the tap hit none of them.
    for (; at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn" || name == "okBtn" || name == "hostAvatar" || name.rfind(AVATAR_NAME, 0) == 0)
            break;
    }
    if (!at || at == skin_.get()) return;
    const std::string name = at->name();
    if (name == "closeBtn") {
        hide();
    } else if (name == "okBtn") {
        send();
    } else if (name == "hostAvatar") {
        showTips(skin_->getChild<rt::DisplayObjectContainer>("hostAvatar"), host_, PartnerTips::PASS_ON_SELF);
    } else {
        // The seat number is the last character of the name, as '3' - '0' = 3. This holds for
        // single digit seats, so SEATS must stay below 10.
        const int n = name.back() - '0';
        const auto victim = byEatPool_.find(n);
        // Between sending and the host's new record a seat holds nobody.
        if (victim != byEatPool_.end()) showTips(seat(n), victim->second, PartnerTips::PASS_ON);
    }
}

void PassOnFrame::send() {
    // The conditions that disable the button are tested here again, now with a message for each.
    if (byEatPool_.empty()) {
        Message::show(LanguageConfig::getMsg(872));
        return;
    }
    if (host_->fightPlayerVO->lv() >= PlayerData::lv()) {
        Message::show(LanguageConfig::getMsg(873));
        return;
    }
    rt::Value victims = rt::Value::array();
    // Ids and partners are copied out first, because the pool they come from is cleared before the
    // request goes out.
    std::vector<std::shared_ptr<PartnerVO>> gone;
    for (const auto& [n, vo] : byEatPool_) {
        victims.push(vo->serverId);
        gone.push_back(vo);
    }
    auto done = BusyReply::begin(0);
    PartnerData::delPartner(gone);
    // With the pool empty, another tap on the button ends at the first check above and does not
    // send these partners twice.
    byEatPool_.clear();
    PartnerData::passOn(rt::Value::array({victims, host_->serverId}), [this, done] {
        // done decides whether this reply still counts; if not, the effect is skipped.
        if (!done()) return;
        // Created on the first reply and reused afterwards. If the asset is not a movie clip,
        // effect_ stays null and nothing is played.
        if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
        auto host = skin_->getChild<rt::DisplayObjectContainer>("hostAvatar");
        if (!effect_ || !host) return;
        if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(effect_))
            clickable->setMouseEnabled(false);
        host->addChild(effect_);
        effect_->gotoAndPlay(1);
        // Watches the clip frame by frame; onEffectFrame removes the listener again at the last
        // frame.
        EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                       rt::listener(this, &PassOnFrame::onEffectFrame));
    });
}

void PassOnFrame::onEffectFrame(const rt::Value&) {
    // Waits for the last frame, then stops the clip before it can loop and takes it off the host.
    if (!effect_ || effect_->currentFrame() < effect_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &PassOnFrame::onEffectFrame));
    effect_->stop();
    if (effect_->parent()) effect_->parent()->removeChild(effect_.get());
}

void PassOnFrame::showTips(const std::shared_ptr<rt::DisplayObjectContainer>& avatar,
                           const std::shared_ptr<PartnerVO>& vo, int mode) {
    if (!avatar || !vo) return;
    // One marker serves the host and the seats; adding it to another avatar moves it there.
    if (!selected_) selected_ = PublicAsset::iconSelected();
    if (selected_) {
        avatar->addChild(selected_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->gotoAndPlay(1);
    }
    const rt::Point at = avatar->localToGlobal({0, 0});
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &PassOnFrame::onTipsHide));
    // Global coordinates are divided by the layer scale, then the tip is moved right by the
    // portrait's width: 300 at scale 1.5 gives 200 + 72 = 272.
    tips_->show(vo, static_cast<int>(at.x / scale) + PORTRAIT_BOX, static_cast<int>(at.y / scale), mode);
}

void PassOnFrame::onTipsHide(const rt::Value&) {
    // Pairs with the listener added in showTips, so the handler runs while a tip opened here is up
    // and not for later tips of other windows.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &PassOnFrame::onTipsHide));
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (selected_->parent()) selected_->parent()->removeChild(selected_.get());
}
