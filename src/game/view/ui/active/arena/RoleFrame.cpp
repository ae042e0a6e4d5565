/*
 * Fills one slot's texts and figure from a BaseRoleVO and runs the clip that comes before a
 * challenge. playVs() stores the callback and starts the clip, onFrame() watches it on
 * ENTER_FRAME, and at the last frame the callback gets the rank of the role then in baseRoleVO.
 */
#include "game/view/ui/active/arena/RoleFrame.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/base/PositiveRole.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace arena {

namespace {

constexpr int STRENGTH_MSG = 673, RANK_MSG = 674, TRIAL_MSG = 675;
constexpr std::string_view VS_CLASS = "asset.ui.active.arenaMc.VsMc";

// The label is escaped before the colour is added, since escaping afterwards would turn the colour
// markup into visible text.
std::string gold(const std::string& label) {
    return StringUtil::setColor(StringUtil::escapeHtml(label + ":"), "#FFC600");
}

std::string white(const std::string& text) {
    return StringUtil::setColor(StringUtil::escapeHtml(text), "#FFFFFF");
}

}  // namespace

RoleFrame::RoleFrame(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    role_ = std::make_shared<PositiveRole>(skin_->getChild<rt::DisplayObjectContainer>("mc"));
}

RoleFrame::~RoleFrame() {
    // Needed when the slot is destroyed while the clip still runs, as the listener points to this
    // object.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RoleFrame::onFrame));
}

// A null role empties the slot. A role with uid 0 gets the TRIAL_MSG text before its rank, in
// white throughout, instead of the gold label.
void RoleFrame::update(const std::shared_ptr<BaseRoleVO>& vo) {
    if (!vo) return clearRoleInfo();
    // Stored before the skin check, because playVs() needs the rank even when nothing can be
    // drawn.
    baseRoleVO = vo;
    if (!skin_) return;
    auto set = [&](std::string_view name, const std::string& html) {
        if (auto field = skin_->getChild<rt::TextField>(name)) field->setHtmlText(html);
    };
    // A rival's name is a player's text.
    set("nameTxt", StringUtil::escapeHtml("Lv." + std::to_string(vo->lv) + " " + vo->name));
    set("strengthTxt", gold(LanguageConfig::getMsg(STRENGTH_MSG)) + white(std::to_string(vo->teamStrength)));
    set("rankTxt", vo->uid != 0 ? gold(LanguageConfig::getMsg(RANK_MSG)) + white(std::to_string(vo->teamRank))
                                : white(LanguageConfig::getMsg(TRIAL_MSG) + std::to_string(vo->teamRank)));
    if (role_) role_->setup(vo->styleId, vo->weaponStyle);
}

void RoleFrame::clearRoleInfo() {
    baseRoleVO = nullptr;
    if (skin_)
        for (const char* name : {"nameTxt", "strengthTxt", "rankTxt"})
            if (auto field = skin_->getChild<rt::TextField>(name)) field->setText("");
    if (role_) role_->hide();
}

void RoleFrame::playVs(OnVs done) {
    // A second call while the clip runs replaces the earlier callback, which is then not called.
    done_ = std::move(done);
    // The clip is created on first use and kept for later challenges.
    if (!vs_) vs_ = rt::ClassRegistry::instance().create<rt::MovieClip>(std::string(VS_CLASS));
    if (!vs_ || !skin_) {
        // Without the clip the challenge goes on at once.
        if (auto d = std::exchange(done_, nullptr); d && baseRoleVO) d(baseRoleVO->teamRank);
        return;
    }
    vs_->setX(76);
    vs_->setY(150);
    skin_->addChild(vs_);
    // The kept clip was stopped on its last frame by the previous run, so it has to be rewound;
    // otherwise onFrame() would finish at once.
    vs_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RoleFrame::onFrame));
}

void RoleFrame::onFrame(const rt::Value&) {
    // With a clip of 30 frames, frames 1 to 29 return here and frame 30 goes on to the end steps.
    if (!vs_ || vs_->currentFrame() < vs_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RoleFrame::onFrame));
    vs_->stop();
    if (vs_->parent()) vs_->parent()->removeChild(vs_.get());
    // done_ is emptied before the call, so the callback fires once and may itself start playVs()
    // with a new one. If the slot was cleared during the clip, the callback is dropped.
    if (auto d = std::exchange(done_, nullptr); d && baseRoleVO) d(baseRoleVO->teamRank);
}

// Hides the figure alone; the texts, baseRoleVO and a running clip are left as they are.
void RoleFrame::hide() {
    if (role_) role_->hide();
}

}  // namespace arena
