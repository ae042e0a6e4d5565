/*
 * Runs the skill popup: taps are resolved to named parts in onClick, which selects a style or
 * starts a level-up, a wash, a save or a cancel. Each request opens a busy indicator, and its
 * reply redraws through update from the partner's current skill, or from the preview after a wash.
 * The frame of the wash clip is the shared state: 2 while a preview waits, 1 otherwise, and both
 * this class and DescFrame hold back level-ups by it. It therefore has to be set before update,
 * which redraws the buttons.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/SkillFrame.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/tableVO/SkillTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/data/vo/SkillQueueVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/DescFrame.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/skillFrame/StyleTile.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// What update redraws. FULL also drops the style selection, SKILL_ONLY leaves the tiles alone, and
// STYLES_ONLY leaves the skill icon alone.
enum Kind { FULL = 1, SKILL_ONLY = 2, STYLES_ONLY = 3 };

}  // namespace

// Without the skin the constructor stops early and the other members stay empty; show and hide
// test the skin for that reason. Touch is only prepared here and starts with show.
SkillFrame::SkillFrame(const std::shared_ptr<rt::Sprite>& backdrop) : backdrop_(backdrop) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    washMc_ = skin_->getChild<rt::MovieClip>("washMc");
    for (int i = 0; i < STYLES; ++i)
        tiles_[static_cast<size_t>(i)] = std::make_shared<StyleTile>(
            skin_->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i)), skin_);
    desc_ = std::make_shared<DescFrame>(skin_->getChild<rt::MovieClip>("explainMc"), washMc_);
    if (auto skill = skin_->getChild<rt::DisplayObjectContainer>("skillMc")) {
        skill->setMouseChildren(false);
        icon_ = std::make_shared<BaseIcon>(skill->getChild<rt::DisplayObjectContainer>("skillIcon"));
        highlight_ = PublicAsset::iconSelected();
        if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(highlight_))
            clickable->setMouseEnabled(false);
        // The highlight is laid over the icon as a sibling, so it copies the icon's position.
        if (highlight_) {
            if (auto at = skill->getChildByName("skillIcon")) {
                highlight_->setX(at->x());
                highlight_->setY(at->y());
            }
            skill->addChild(highlight_);
        }
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SkillFrame::onClick));
}

SkillFrame::~SkillFrame() {
    if (touch_) touch_->stop();
    // The effect may still be playing, and a listener left behind would call into a destroyed
    // popup.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SkillFrame::onEffectFrame));
}

bool SkillFrame::isShowing() const {
    return skin_ && skin_->parent();
}

bool SkillFrame::washPending() const {
    return washMc_ && washMc_->currentFrame() == 2;
}

// Read afresh from the partner after each reply, because skill_ may be a preview or an older
// object.
std::shared_ptr<SkillVO> SkillFrame::mainSkill() const {
    return vo_ ? vo_->fightPlayerVO->skillList[0] : nullptr;
}

void SkillFrame::show(const std::shared_ptr<PartnerVO>& vo) {
    if (!skin_ || !vo || !TipsManager::tipsLayer) return;
    vo_ = vo;
    align();
    TipsManager::tipsLayer->addChild(backdrop_);
    TipsManager::tipsLayer->addChild(skin_);
    touch_->start();
    // Back to frame 1 before the redraw: a preview left from the last showing would otherwise keep
    // the level-up buttons disabled.
    if (washMc_) washMc_->gotoAndStop(1);
    update(mainSkill(), FULL);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(highlight_)) clip->gotoAndPlay(1);
}

// Each part is detached only if it has a parent, so hiding a popup that is not on show removes
// nothing.
void SkillFrame::hide() {
    if (!skin_) return;
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(skin_),
                             std::static_pointer_cast<rt::DisplayObject>(backdrop_)})
        if (part->parent()) part->parent()->removeChild(part.get());
    touch_->stop();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(highlight_)) clip->stop();
}

// The skin's origin goes to the middle of the stage, halves cut: a width of 1137 gives 568.
void SkillFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// The one way to change skill_. A null skill clears it and leaves the picture as it was. Without a
// skill row the tiles get style 0, and without a recruit row weapon 1.
void SkillFrame::update(const std::shared_ptr<SkillVO>& skill, int kind) {
    skill_ = skill;
    if (!skill_) return;
    const auto row = SkillTable::getStyleMainTableVO(skill_->tableId);
    const auto* kindRow = vo_ ? MateRecruitTable::getTableVO(vo_->tableId) : nullptr;
    const int weapon = kindRow ? kindRow->skill : 1;
    if (kind != STYLES_ONLY) updateSkillIcon();
    if (kind != SKILL_ONLY) {
        for (int i = 0; i < STYLES; ++i) {
            const size_t at = static_cast<size_t>(i);
            tiles_[at]->update(row ? row->styleList[at] : 0, skill_->styleLvList[at], weapon);
        }
    }
    // After a style level-up the selected tile is marked again and its text redrawn with the new
    // level.
    if (kind == STYLES_ONLY && selected_ >= 0) {
        tiles_[static_cast<size_t>(selected_)]->setSelected(true);
        desc_->update(skill_, selected_);
    } else if (kind != STYLES_ONLY) {
        // FULL goes back to the skill itself, since an index chosen for the former skill may name
        // another style now. SKILL_ONLY keeps whatever the panel describes, so a reply does not
        // pull the player away from a style.
        if (kind == FULL) selected_ = -1;
        desc_->update(skill_, kind == FULL ? -1 : desc_->currentSelectStyle);
    }
}

void SkillFrame::updateSkillIcon() {
    auto skill = skin_->getChild<rt::DisplayObjectContainer>("skillMc");
    const auto row = SkillTable::getStyleMainTableVO(skill_->tableId);
    if (!skill || !row) return;
    if (auto name = skill->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(UiConfig::qualityText(row->name, row->quality));
    // The level is used as the frame number, so level 3 stops the clip on frame 3.
    if (auto lv = skill->getChild<rt::MovieClip>("lvMc")) lv->gotoAndStop(skill_->lv);
    if (icon_) icon_->setIcon(row->quality, row->icon);
}

void SkillFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    const rt::DisplayObject* at = object.get();
    // Climbs from the touched object to the nearest ancestor with a known name, so a tap on a
    // picture inside tile_2 counts as tile_2. Reaching the skin means that no such part was hit.
    for (; at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.ends_with("Btn") || name == "skillMc" || name.rfind("tile_", 0) == 0) break;
    }
    if (!at || at == skin_.get() || !vo_) return;
    const std::string name = at->name();
    if (name == "closeBtn") {
        hide();
    } else if (name == "skillMc") {
        select(-1);
    } else if (name.rfind("tile_", 0) == 0) {
        // Reads one digit only, so tile names have to stay within tile_0 to tile_9; select turns
        // an index outside the styles into -1.
        select(name.back() - '0');
    } else if (name == "washBtn") {
        washSkillBegin();
    } else if (name == "saveBtn") {
        saveSkill();
    } else if (name == "cancelBtn") {
        cancelSkill();
    } else if (name == "mainUpBtn") {
        skillUpBegin();
    } else if (name == "styleUpBtn") {
        styleUp();
    }
}

void SkillFrame::select(int index) {
    // The old mark goes first; in the other order, tapping the selected tile again would leave it
    // unmarked.
    if (selected_ >= 0) tiles_[static_cast<size_t>(selected_)]->setSelected(false);
    selected_ = index >= 0 && index < STYLES ? index : -1;
    if (selected_ >= 0) tiles_[static_cast<size_t>(selected_)]->setSelected(true);
    desc_->update(skill_, selected_);
}

// Part ingots round up: 90 seconds at 2 a minute cost 3, and 61 seconds at 1 a minute cost 2.
int SkillFrame::clearPrice(double secondsLeft, double perMinute) {
    return static_cast<int>(std::ceil(secondsLeft / 60 * perMinute));
}

// Passes a waiting preview, the level-up test and the queue in that order. A free queue sends at
// once; a busy one must be cleared first, after a question unless the player has switched it off.
void SkillFrame::skillUpBegin() {
    if (washPending()) {
        Message::show(LanguageConfig::getMsg(888));
        return;
    }
    if (!skill_) return;
    if (const auto error = SkillStyleData::testLvUpMain(*skill_)) {
        Message::show(*error);
        return;
    }
    const auto& queue = *QueueData::skillQueueVO;
    // The clock is brought from milliseconds to seconds to match the queue. A need of 600 started
    // 240 seconds ago leaves 360; zero or less means the queue is free.
    const double left = queue.needTime - (TimeUtils::getTime() / 1000 - queue.startTime);
    if (left <= 0) {
        sendSkillUp();
        return;
    }
    // Worked out once, so the question and the balance check use the same number however long the
    // question stays open.
    const int price = clearPrice(left, GOLD);
    auto clear = [this, price] {
        if (PlayerData::rmb() < price) {
            recharge();
            return;
        }
        auto done = BusyReply::begin(0);
        // The level-up goes only after the reply to the clearing, and opens a busy indicator of
        // its own.
        QueueData::skillCD([this, done](const rt::Value&) {
            if (done()) sendSkillUp();
        });
    };
    if (isNotPrompt) {
        clear();
        return;
    }
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(889), price, ",", LanguageConfig::markup(890)),
        [clear](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Stored on a yes only: ticking the box and then declining keeps the question. No
            // answer from the box counts as unticked.
            isNotPrompt = box.value_or(false);
            clear();
        },
        true, true, true);
}

// The busy indicator ends on the reply: a level-up that changes no learn
// points would otherwise hold it until the time-out.
void SkillFrame::sendSkillUp() {
    auto done = BusyReply::begin(0);
    PartnerData::skillUp(vo_->serverId, [this, done] {
        if (!done()) return;
        update(mainSkill(), SKILL_ONLY);
        showEffect(skin_->getChild<rt::DisplayObjectContainer>("skillMc"));
    });
}

void SkillFrame::styleUp() {
    if (washPending()) {
        Message::show(LanguageConfig::getMsg(888));
        return;
    }
    // The style comes from the description panel; -1 means the skill itself is described and there
    // is no style to raise.
    const int index = desc_->currentSelectStyle;
    if (!skill_ || index < 0) return;
    if (const auto error = SkillStyleData::testLvUpStyle(*skill_, index)) {
        Message::show(*error);
        return;
    }
    const auto row = SkillTable::getStyleMainTableVO(skill_->tableId);
    // The cost is the skill row's, the same number the panel shows for the style, and leaves the
    // local count before the request goes.
    if (row) PlayerData::setLearn(PlayerData::learn() - row->needLearn);
    auto done = BusyReply::begin(0);
    // The index is captured, so the effect plays on the tile that was raised even if another is
    // selected before the reply.
    PartnerData::styleUp(vo_->serverId, index, [this, done, index] {
        if (!done()) return;
        update(mainSkill(), STYLES_ONLY);
        showEffect(tiles_[static_cast<size_t>(index)]->skin, 50);
    });
}

// Up to two questions come before the request: one for giving up a skill of high quality, then one
// for the ingot price. Holding a wash item skips the second, since no ingots are then needed.
void SkillFrame::washSkillBegin() {
    if (!skill_) return;
    const auto row = SkillTable::getStyleMainTableVO(skill_->tableId);
    auto afterQuality = [this] {
        if (ItemData::getItemNum(ItemData::PARTNER_WASH_VOLUME) > 0) {
            sendWash();
            return;
        }
        const int price = PartnerData::SPEND_WASH_SKILL;
        auto pay = [this, price] {
            // The item count is read again because the question may have stood open meanwhile. A
            // balance equal to the price is enough.
            if (ItemData::getItemNum(ItemData::PARTNER_WASH_VOLUME) == 0 && price > PlayerData::rmb())
                recharge();
            else
                sendWash();
        };
        if (isNotPromptByWash) {
            pay();
            return;
        }
        NormalWarn::show(
            StringUtil::compose(LanguageConfig::markup(428), price, LanguageConfig::markup(892)),
            [pay](bool ok, std::optional<bool> box) {
                if (!ok) return;
                isNotPromptByWash = box.value_or(false);
                pay();
            },
            true, true, true);
    };
    // The quality question has no "do not ask again" box, so it comes up for each wash of such a
    // skill.
    if (row && row->quality >= HIGH_QUALITY) {
        NormalWarn::show(LanguageConfig::getMsg(891), [afterQuality](bool ok, std::optional<bool>) {
            if (ok) afterQuality();
        });
        return;
    }
    afterQuality();
}

void SkillFrame::sendWash() {
    auto done = BusyReply::begin(0);
    PartnerData::washSkill(vo_->serverId, [this, done](std::shared_ptr<SkillVO> preview) {
        // done() is called first, so the indicator ends even when no preview came; the view then
        // stays as it was.
        if (!done() || !preview) return;
        // Frame 2 has to be set before update, or the panel would offer a level-up on the preview.
        // From here skill_ is the preview, while the partner still holds its own skill.
        if (washMc_) washMc_->gotoAndStop(2);
        update(preview, FULL);
    });
}

void SkillFrame::saveSkill() {
    auto done = BusyReply::begin(0);
    PartnerData::saveSkill(vo_->serverId, [this, done] {
        if (!done()) return;
        // Leaves the preview state first, so the redraw can enable the level-up button again.
        if (washMc_) washMc_->gotoAndStop(1);
        update(mainSkill(), FULL);
        showEffect(skin_->getChild<rt::DisplayObjectContainer>("skillMc"));
    });
}

// The preview only leaves the view: a washed skill that is not saved is
// never applied.
void SkillFrame::cancelSkill() {
    // The partner's own skill was not replaced by the preview, so redrawing from it is all the
    // undoing needed.
    if (washMc_) washMc_->gotoAndStop(1);
    update(mainSkill(), FULL);
}

void SkillFrame::recharge() {
    NormalWarn::show(StringUtil::compose(LanguageConfig::markup(99995), "，", LanguageConfig::markup(430)),
                     [this](bool ok, std::optional<bool>) {
                         if (!ok) return;
                         // The popup lies on the tips layer, outside the active layer, so it takes
                         // itself off before the active panel is closed and the VIP panel opened.
                         hide();
                         EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                         EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
                     });
}

// One clip serves all places and is made on first use. A second call while it plays moves it to
// the new parent and starts it over. The style tiles pass y = 50 to lower it; the skill uses 0.
void SkillFrame::showEffect(const std::shared_ptr<rt::DisplayObjectContainer>& at, double y) {
    if (!at) return;
    if (!effect_) effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    if (!effect_) return;
    if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(effect_))
        clickable->setMouseEnabled(false);
    effect_->setX(0);
    effect_->setY(y);
    at->addChild(effect_);
    effect_->gotoAndPlay(1);
    SoundManager::play("sound/strengthen.mp3", 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SkillFrame::onEffectFrame));
}

void SkillFrame::onEffectFrame(const rt::Value&) {
    // Called on each frame while the effect plays. Nothing happens before the last frame; then the
    // listener goes, the clip stops and leaves its parent, but is kept for the next use.
    if (!effect_ || effect_->currentFrame() < effect_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &SkillFrame::onEffectFrame));
    effect_->stop();
    if (effect_->parent()) effect_->parent()->removeChild(effect_.get());
}
