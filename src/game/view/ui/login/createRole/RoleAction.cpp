/*
 * Runs the figure's cycle with one timer and one per-frame listener that hand over to each other.
 * stand() arms the timer, its expiry plays the first action, and onEnterFrame waits for that
 * action's last frame before it starts the next one or goes back to stand(). cartoonIndex holds
 * the place in the cycle. setSkin has to come before startPlay, because it ends in clear(), which
 * would cancel the timer startPlay has just armed.
 */
#include "game/view/ui/login/createRole/RoleAction.h"

#include "engine/event/EventManager.h"
#include "game/view/fight/overlay/SkillName.h"
#include "game/view/fight/scene/FightRoleIcon.h"
#include "game/view/ui/login/createRole/LoadXml.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/loop/RunLoop.h"

RoleAction::RoleAction(const std::shared_ptr<rt::DisplayObjectContainer>& badgeParent)
    : role(std::make_shared<FightRoleIcon>()),
      skillName(std::make_shared<SkillName>(badgeParent)),
      badgeParent_(badgeParent) {
    addChild(role);
}

RoleAction::~RoleAction() {
    if (standTimer_) rt::RunLoop::instance().cancel(standTimer_);
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RoleAction::onEnterFrame));
}

void RoleAction::setSkin(int slot) {
    roleId = slot;
    role->setInfo(slot, WEAPON_STYLE);
    clear();
}

void RoleAction::startPlay(int camp) {
    campId = camp;
    stand();
}

void RoleAction::stand() {
    role->setUrl("fightStand_6.xml");
    const auto& table = LoadXml::styleTable(campId);
    // A role without a table entry, or an entry without an icon, only goes without its badge; the
    // timer below is armed either way.
    if (auto it = table.find(roleId); it != table.end()) {
        auto icon = LoadXml::skillNameIconObj.find(it->second.skillNameIcon);
        // The badge goes where the preview stands, in its parent's units.
        if (icon != LoadXml::skillNameIconObj.end()) skillName->show(icon->second, x, y - BADGE_RISE);
    }
    if (standTimer_) rt::RunLoop::instance().cancel(standTimer_);
    // The callback captures a raw this, so it checks this weak pointer before it touches a member.
    // shared_from_this needs the figure to be owned by a shared_ptr already.
    std::weak_ptr<rt::Object> alive = shared_from_this();
    standTimer_ = rt::RunLoop::instance().schedule(STAND_MS, rt::listener([this, alive] {
                                                       if (alive.expired()) return;
                                                       standTimer_ = 0;
                                                       onStandOver();
                                                   }));
}

void RoleAction::onStandOver() {
    skillName->hide();
    cartoonIndex = 0;
    const auto& table = LoadXml::styleTable(campId);
    auto it = table.find(roleId);
    // With no styles for this role the cycle ends here: no timer or listener is left, and the
    // figure keeps standing.
    if (it == table.end()) return;
    playStyle(it->second.keys[0]);
}

void RoleAction::playStyle(int key) {
    style.reset();
    const auto& styles = LoadXml::storeOf(campId).styleObj;
    if (auto slot = styles.find(roleId); slot != styles.end()) {
        if (auto found = slot->second.find(key); found != slot->second.end()) style = found->second;
    }
    // A style the load never had plays as an empty one: the loop goes on.
    if (!style) style = std::make_shared<StyleXml>();
    role->setUrl("action_" + std::to_string(style->actionId) + "_6.xml");
    // Added before the direct call below, since that call may already end the action and remove
    // the listener. An action set that cannot be had moves on within the call, at most through all
    // four keys, until stand() waits on the timer again.
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RoleAction::onEnterFrame));
    onEnterFrame(rt::Value());
}

void RoleAction::onEnterFrame(const rt::Value&) {
    const int frame = role->currentFrame();
    startEffects(frame);
    // A set still on its way has no frames yet: its end comes once it
    // shows. A set that could not be had ends at once, so the loop goes on.
    const bool missing = !role->getTextureData() && role->waitingUrl().empty();
    // Frames count from 0: a set of 12 ends on frame 11, whose effects have been started above.
    if (!missing && (role->totalFrame <= 0 || frame != role->totalFrame - 1)) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RoleAction::onEnterFrame));
    ++cartoonIndex;
    const auto& table = LoadXml::styleTable(campId);
    auto it = table.find(roleId);
    // After the first action the index runs 1, 2, 3 through the remaining keys; at 4 the figure
    // stands again.
    if (cartoonIndex > 3 || it == table.end()) return stand();
    playStyle(it->second.keys[cartoonIndex]);
}

void RoleAction::startEffects(int frame) {
    if (!style) return;
    auto list = style->effectObj.find(frame);
    if (list == style->effectObj.end()) return;
    auto self = std::static_pointer_cast<Sprite3D>(shared_from_this());
    for (const EffectXml& record : list->second) {
        auto action = std::make_shared<EffectAction>(self, effects, style->relativePos);
        effects.insert(action);
        action->play(record, campId);
    }
}

void RoleAction::clear() {
    if (standTimer_) rt::RunLoop::instance().cancel(standTimer_);
    standTimer_ = 0;
    skillName->hide();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RoleAction::onEnterFrame));
    // Ending an effect takes it out of the set.
    const auto running = effects;
    for (const auto& effect : running) effect->hide();
}

void RoleAction::dispose() {
    // The frame listener reads role, so it is removed before role is disposed.
    clear();
    role->dispose();
    Sprite3D::dispose();
}
