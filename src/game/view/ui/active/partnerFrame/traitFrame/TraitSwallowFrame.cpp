/*
 * Runs the swallow panel from loading to server reply. The constructor starts the effect load,
 * whose callback builds the skin, list, bar and touch; show then fills them for one eater, and
 * hide undoes it. Taps reach onClick, which sorts them by object name into marks, candidate
 * choices and the two swallow buttons. Both buttons pass through a question and a level check
 * before send makes the request, and the reply handler redraws what changed. The choice lives in
 * chosen_, which the list's tiles read too, while the quality marks and the running total live in
 * the skin itself.
 */
#include "game/view/ui/active/partnerFrame/traitFrame/TraitSwallowFrame.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitBagFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitIcon.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double BAR_TWEEN_MS = 200;
constexpr double EFFECT_DX = 270;
constexpr double EFFECT_DY = 190;
constexpr double EATER_TIPS_ABOVE = 150;
constexpr double CANDIDATE_TIPS_ABOVE = 180;
constexpr int MSG_GREEN = 901;
constexpr int MSG_BLUE = 902;
constexpr int MSG_PURPLE = 903;
constexpr int MSG_NO_MARK = 925;
constexpr int MSG_NO_MATCH = 926;
constexpr int MSG_ALL = 927;
constexpr int MSG_ALL_END = 928;
constexpr int MSG_CHOOSE = 866;
constexpr int MSG_ONE_RARE = 929;
constexpr int MSG_SOME_RARE = 930;
constexpr int MSG_NONE_RARE = 931;
constexpr int MSG_OVERFLOW = 867;
// The qualities that the three colour marks stand for when swallowAll filters candidates. The top
// one equals RARE_QUALITY, so marking purple takes in traits that questionOf counts as rare.
constexpr int QUALITY_GREEN = 2;
constexpr int QUALITY_BLUE = 3;
constexpr int QUALITY_PURPLE = 4;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// A trait record is read by position: 0 is its id, 1 the type, 2 the level and 3 the experience. A
// record [51, 3, 2, 40] is thus looked up under (3, 2). The result is null when the table has no
// such pair, so callers test it.
std::shared_ptr<TraitTableVO> rowOf(const rt::Value& record) {
    auto found = TraitTable::dataByTypeAndLv.find({record[1].toInt(), record[2].toInt()});
    return found == TraitTable::dataByTypeAndLv.end() ? nullptr : found->second;
}

// Callers divide by this, so a missing layer or a zero scale counts as 1.
double uiScale() {
    const double s = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    return s == 0 ? 1 : s;
}

}  // namespace

TraitSwallowFrame::TraitSwallowFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    // Nothing of the panel exists until this callback has run; up to then built_ is false, and
    // show and hide return at once.
    effectLoad_ =
        std::make_shared<PopupSkinLoad>(Config::ASSET_UI_URL + "smithy.skn", std::string(ITEM_EFFECT),
                                        [this](auto effect) { onEffect(std::move(effect)); });
}

TraitSwallowFrame::~TraitSwallowFrame() {
    if (touch_) touch_->stop();
    // The effect may still be playing, and its frame listener is bound to this object, so it has
    // to go before the object does.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &TraitSwallowFrame::onEffectFrame));
}

// Without the smithy movie the panel still works, only without its effect.
void TraitSwallowFrame::onEffect(std::shared_ptr<rt::DisplayObjectContainer> effect) {
    effect_ = std::move(effect);
    if (effect_) {
        effectClip_ = std::dynamic_pointer_cast<rt::MovieClip>(effect_);
        // The movie may be the loaded object itself or its first child. If neither is a movie
        // clip, effectClip_ stays null and the effect is shown without playback.
        if (!effectClip_ && effect_->numChildren() > 0)
            effectClip_ = std::dynamic_pointer_cast<rt::MovieClip>(effect_->getChildAt(0));
        if (effectClip_) effectClip_->gotoAndStop(1);
        if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(effect_))
            clickable->setMouseEnabled(false);
        effect_->setMouseChildren(false);
    }
    build();
}

void TraitSwallowFrame::build() {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    // Set only once the skin exists. The members made below are used without null checks in show
    // and hide, which rely on this flag.
    built_ = true;
    backdrop_ = std::make_shared<rt::Sprite>();
    list_ = std::make_shared<TouchList>();
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>("victimListMc")) {
        list_->setup(listMc, TouchList::tileClass<TraitBagFrameTile>(), "tile_", std::string("page_"));
        list_->isAuto = true;
        list_->isInertia = false;
        // Each page gets a pointer to the member map, not a copy, so later choices are visible to
        // the tiles without another call. The map must therefore be changed in place and live as
        // long as the tiles use it.
        for (const auto& tile : list_->tileList)
            if (auto page = std::dynamic_pointer_cast<TraitBagFrameTile>(tile)) page->chosen = &chosen_;
    }
    if (auto eater = skin_->getChild<rt::DisplayObjectContainer>("eaterMc")) {
        // With its children out of the way, a tap anywhere on the icon arrives as eaterMc itself.
        eater->setMouseChildren(false);
        eaterIcon_ = std::make_shared<TraitIcon>(eater);
        if (effect_) {
            effect_->setX((eater->x() + EFFECT_DX) / uiScale());
            effect_->setY((eater->y() + EFFECT_DY) / uiScale());
        }
    }
    bar_ = std::make_shared<BaseProgressBar>();
    if (auto barMc = skin_->getChild<rt::DisplayObjectContainer>("barMc"))
        bar_->setup(barMc->getChildByName("bar"), BAR_TWEEN_MS);
    // The rare colour starts unmarked, so a first swallow of all never takes
    // a purple trait unasked.
    if (auto purple = skin_->getChildByName("purpleHookMc")) purple->setVisible(false);
    // These fields would otherwise catch taps meant for whatever lies beneath them.
    for (const char* text : {"nameTxt", "numTxt", "expTxt", "expLabel", "titleTxt"})
        if (auto field = skin_->getChild<rt::InteractiveObject>(text)) field->setMouseEnabled(false);
    // Only wired here; show starts the touch and hide stops it, so a hidden panel does not listen.
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TraitSwallowFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &TraitSwallowFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &TraitSwallowFrame::onMoveEnd));
}

void TraitSwallowFrame::show(int traitId, int kind, const std::shared_ptr<TraitTableVO>& row, int setId) {
    if (!built_ || !row) return;
    traitId_ = traitId;
    kind_ = kind;
    row_ = row;
    setId_ = setId;
    // Worn traits and bag traits are kept in separate indexes, so kind decides where the id is
    // looked up. An id that is not found leaves record_ null.
    const auto& index = kind == 1 ? TraitData::traitEquipData : TraitData::traitBagDataById;
    auto found = index.find(traitId);
    record_ = found == index.end() ? rt::Value::null() : found->second;
    if (eaterIcon_) eaterIcon_->baseIcon.setIcon(row->quality, row->titleIcon, std::string());
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText("<FONT COLOR='" + UiConfig::qualityHex(row->quality) + "'>" +
                          StringUtil::escapeHtml(row->titleName) + "</FONT>");
        UiConfig::setTextFont(*name);
    }
    if (auto lv = skin_->getChild<rt::TextField>("numTxt")) {
        lv->setText("Lv." + std::to_string(row->lv));
        UiConfig::setTextFont(*lv);
    }
    const double exp = record_[3].toNumber();
    // The bar takes a share from 0 to 1: 50 of 200 gives 0.25, and 250 of 200 is held at 1. A
    // level that needs no experience gives 0, which also avoids the division by zero.
    bar_->setFastProgress(row->needExp > 0 ? std::clamp(exp / row->needExp, 0.0, 1.0) : 0);
    drawPages();
    drawBackdrop();
    if (auto parent = parent_.lock()) {
        // The backdrop goes in first so that it lies under the panel.
        parent->addChild(backdrop_);
        parent->addChild(skin_);
    }
    showing_ = true;
    touch_->start();
}

void TraitSwallowFrame::drawBackdrop() {
    StageCover::draw(*backdrop_, 0.5);
    // Moved back by half the stage, which fits a parent whose origin is at the stage's centre: a
    // width of 960 gives x = -480.
    backdrop_->setX(-(StageManager::width >> 1));
    backdrop_->setY(-(StageManager::height >> 1));
}

void TraitSwallowFrame::drawPages() {
    rt::Value pages = rt::Value::array();
    // Turns each packed cell into the [state, record] pair that the page tiles expect;
    // tapCandidate later reads the record back from position 1.
    for (const auto& cells : TraitData::traitEatFrameBagDataPack) {
        rt::Value page = rt::Value::array();
        for (const auto& cell : cells) page.push(rt::Value::array({cell.state, cell.record}));
        pages.push(page);
    }
    list_->update(pages);
}

void TraitSwallowFrame::hide() {
    if (!built_) return;
    // Total, choice and highlight are reset together, so the next show starts with nothing chosen.
    // The quality marks are left as the player set them.
    setPreview(0);
    forgetChoice();
    if (highlighted_) highlighted_->isSelect(false);
    highlighted_.reset();
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(backdrop_),
                             std::static_pointer_cast<rt::DisplayObject>(skin_)})
        if (part && part->parent()) part->parent()->removeChild(part.get());
    showing_ = false;
    touch_->stop();
}

void TraitSwallowFrame::forgetChoice() {
    chosen_.clear();
    // Clearing the map alone would leave the check marks on icons already drawn, so each page's
    // icons are unmarked as well.
    for (const auto& tile : list_->tileList)
        if (auto page = std::dynamic_pointer_cast<TraitBagFrameTile>(tile))
            for (const auto& icon : page->tileList) icon->isFlag(false);
}

// The running total is kept nowhere but in the text of expTxt. Whatever writes that field must
// write a bare number, or the next tap adds to a wrong sum. Without the field the total reads as
// 0.
int TraitSwallowFrame::preview() const {
    auto field = skin_ ? skin_->getChild<rt::TextField>("expTxt") : nullptr;
    return field ? static_cast<int>(rt::Value(field->text()).toNumber()) : 0;
}

void TraitSwallowFrame::setPreview(int exp) {
    if (auto field = skin_ ? skin_->getChild<rt::TextField>("expTxt") : nullptr) {
        field->setText(std::to_string(exp));
        UiConfig::setTextFont(*field);
    }
}

// A colour counts as marked when its hook is visible; no separate flag is kept. A hook absent from
// the skin counts as unmarked.
bool TraitSwallowFrame::isMarked(std::string_view quality) const {
    auto hook = skin_ ? skin_->getChildByName(std::string(quality) + "HookMc") : nullptr;
    return hook && hook->visible();
}

void TraitSwallowFrame::toggle(std::string_view quality) {
    if (auto hook = skin_->getChildByName(std::string(quality) + "HookMc"))
        hook->setVisible(!hook->visible());
}

void TraitSwallowFrame::onClick(const rt::Value& target) {
    // Each tap first drops the old highlight, so at most one icon carries it, and a tap elsewhere
    // just removes it.
    if (highlighted_) highlighted_->isSelect(false);
    highlighted_.reset();
    auto object = target.native<rt::DisplayObject>();
    // The tap may land on a nested part, so the walk climbs from the touched object towards the
    // skin and acts on the first name it knows. Reaching the skin without a match does nothing
    // more.
    for (rt::DisplayObject* at = object.get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        for (std::string_view quality : {"green", "blue", "purple"})
            if (name == std::string(quality) + "Mc" || name == std::string(quality) + "HookMc")
                return toggle(quality);
        if (name == "closeMc") return hide();
        if (name == "eaterMc") return tapEater();
        if (name == "allVictim") return swallowAll();
        if (name == "selectVictim") return swallowChosen();
        if (const int i = indexAfter(name, "eatIcon_"); i >= 0)
            return tapCandidate(std::dynamic_pointer_cast<rt::DisplayObject>(at->shared_from_this()), i);
    }
}

void TraitSwallowFrame::tapEater() {
    if (!eaterIcon_) return;
    eaterIcon_->isSelect(true);
    highlighted_ = eaterIcon_;
    askTips(record_, row_, traitId_, eaterIcon_->skin, EATER_TIPS_ABOVE);
}

void TraitSwallowFrame::tapCandidate(const std::shared_ptr<rt::DisplayObject>& object, int index) {
    // The cell number is only unique within a page, since the pages repeat the same icon names.
    // Comparing the skin with the tapped object finds the page that was really touched.
    for (const auto& tile : list_->tileList) {
        auto page = std::dynamic_pointer_cast<TraitBagFrameTile>(tile);
        auto icon = page ? page->getTraitIcon(index) : nullptr;
        if (!icon || icon->skin != object) continue;
        const rt::Value record = page->data()[static_cast<size_t>(index)][1];
        // A cell without a trait can be tapped too, but changes neither the choice nor the total.
        if (!TraitData::isRecord(record)) return;
        const int id = record[0].toInt();
        const int worth = TraitData::getExpNumByOne(record);
        // erase reports whether the id was there, so one call both tests and removes it. With a
        // total of 120, tapping a chosen trait worth 30 gives 90, and tapping it again restores
        // 120.
        if (chosen_.erase(id)) {
            icon->isFlag(false);
            setPreview(preview() - worth);
        } else {
            chosen_[id] = id;
            icon->isFlag(true);
            setPreview(preview() + worth);
        }
        icon->isSelect(true);
        highlighted_ = icon;
        askTips(record, rowOf(record), id, icon->skin, CANDIDATE_TIPS_ABOVE);
        return;
    }
}

void TraitSwallowFrame::askTips(const rt::Value& record, const std::shared_ptr<TraitTableVO>& row, int id,
                                const std::shared_ptr<rt::DisplayObject>& at, double above) {
    if (!row || !at) return;
    // Stage coordinates are divided by the interface scale, then y is raised by the given distance
    // in unscaled units. A corner at (300, 400) with scale 2 and above 180 gives x = 150 and y =
    // 200 - 180 = 20.
    const rt::Point corner = at->localToGlobal({0, 0});
    EventManager::dispatchEvent(PARTNER_EAT_TRAIT_TIPS_EVENT,
                                rt::Value::array({rt::Value(std::static_pointer_cast<rt::Object>(row)), id,
                                                  record[3].toInt(), static_cast<int>(corner.x / uiScale()),
                                                  static_cast<int>(corner.y / uiScale() - above), 0}));
}

void TraitSwallowFrame::swallowAll() {
    const bool green = isMarked("green"), blue = isMarked("blue"), purple = isMarked("purple");
    std::string words;
    if (green) words += msg(MSG_GREEN);
    if (blue) words += msg(MSG_BLUE);
    if (purple) words += msg(MSG_PURPLE);
    if (words.empty()) return Message::show(msg(MSG_NO_MARK));
    std::vector<rt::Value> victims;
    for (const rt::Value& record : TraitData::traitEatFrameBagData) {
        const auto row = rowOf(record);
        // A record without a table row gets quality 0, which matches no mark, so it is never
        // picked by colour.
        const int q = row ? row->quality : 0;
        if ((q == QUALITY_GREEN && green) || (q == QUALITY_BLUE && blue) || (q == QUALITY_PURPLE && purple))
            victims.push_back(record);
    }
    if (victims.empty()) return Message::show(msg(MSG_NO_MATCH));
    // The question can still be open when the panel is gone, so the handlers hold it weakly and
    // give up if it no longer exists.
    std::weak_ptr<TraitSwallowFrame> weak = std::static_pointer_cast<TraitSwallowFrame>(shared_from_this());
    NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_ALL), StringUtil::Markup{words},
                                         LanguageConfig::markup(MSG_ALL_END)),
                     [weak, victims](bool ok, std::optional<bool>) {
                         auto self = weak.lock();
                         if (!ok || !self) return;
                         // The victims serve only the level check here. The request itself carries
                         // the colour marks, not ids, hence the empty list passed to send.
                         self->confirmOverLevel(victims, [weak] {
                             if (auto again = weak.lock()) again->send(true, {});
                         });
                     });
}

int TraitSwallowFrame::questionOf(const std::vector<rt::Value>& chosen) {
    const auto rare = std::count_if(chosen.begin(), chosen.end(), [](const rt::Value& record) {
        const auto row = rowOf(record);
        return row && row->quality >= RARE_QUALITY;
    });
    // Two traits of qualities 2 and 4 lead to MSG_SOME_RARE, a single one of quality 4 to
    // MSG_ONE_RARE, and two of quality 3 to MSG_NONE_RARE.
    if (rare == 0) return MSG_NONE_RARE;
    return chosen.size() == 1 ? MSG_ONE_RARE : MSG_SOME_RARE;
}

void TraitSwallowFrame::swallowChosen() {
    std::vector<rt::Value> victims;
    std::vector<int> ids;
    // Goes through the current candidates rather than chosen_, so an id whose trait is no longer
    // among them drops out. The records feed the questions and the ids feed the request.
    for (const rt::Value& record : TraitData::traitEatFrameBagData)
        if (chosen_.count(record[0].toInt())) {
            victims.push_back(record);
            ids.push_back(record[0].toInt());
        }
    if (victims.empty()) return Message::show(msg(MSG_CHOOSE));
    std::weak_ptr<TraitSwallowFrame> weak = std::static_pointer_cast<TraitSwallowFrame>(shared_from_this());
    NormalWarn::show(msg(questionOf(victims)), [weak, victims, ids](bool ok, std::optional<bool>) {
        auto self = weak.lock();
        if (!ok || !self) return;
        self->confirmOverLevel(victims, [weak, ids] {
            if (auto again = weak.lock()) again->send(false, ids);
        });
    });
}

void TraitSwallowFrame::confirmOverLevel(const std::vector<rt::Value>& victims, std::function<void()> go) {
    // When the victims do not take the eater past its limit, go runs at once without a second
    // question. Otherwise it runs only after a yes, and a no ends the swallow with the choice
    // still in place.
    if (!TraitData::checkOverLevel(record_, victims)) return go();
    NormalWarn::show(msg(MSG_OVERFLOW), [go = std::move(go)](bool ok, std::optional<bool>) {
        if (ok) go();
    });
}

void TraitSwallowFrame::send(bool all, const std::vector<int>& ids) {
    auto done = callBack();
    playItemEffect();
    // The choice can be dropped before the request is made because ids is a separate list, not a
    // view of chosen_. The colour marks are not part of it, so the lines below still read them.
    forgetChoice();
    if (highlighted_) highlighted_->isSelect(false);
    highlighted_.reset();
    setPreview(0);
    const int green = isMarked("green") ? 1 : 0, blue = isMarked("blue") ? 1 : 0,
              purple = isMarked("purple") ? 1 : 0;
    // Four requests, split by where the eater lies and by whether marks or ids name the victims. A
    // worn eater also sends its groove set, which a bag eater does not have.
    if (kind_ == 1 && all)
        TraitData::equipOneKeyEat(record_, setId_, traitId_, green, blue, purple, done);
    else if (kind_ == 1)
        TraitData::equipSelectEat(record_, setId_, traitId_, ids, done);
    else if (all)
        TraitData::bagOneKeyEat(record_, traitId_, green, blue, purple, done);
    else
        TraitData::bagSelectEat(record_, traitId_, ids, done);
}

std::function<void(const std::string&, bool, bool, bool)> TraitSwallowFrame::callBack() {
    auto end = BusyReply::begin(0);
    std::weak_ptr<TraitSwallowFrame> weak = std::static_pointer_cast<TraitSwallowFrame>(shared_from_this());
    return [end, weak](const std::string& text, bool isF5All, bool isF5Eater, bool isF5Pages) {
        // A reply that end turns down is ignored entirely. Otherwise its text is shown even when
        // the panel has gone, since that needs nothing from the panel.
        if (!end()) return;
        if (!text.empty()) Message::show(text);
        auto self = weak.lock();
        // isF5All is the gate for both redraws: without it the other two flags have no effect.
        // With it, isF5Eater refreshes the bar and level, and isF5Pages rebuilds the candidate
        // pages.
        if (!self || !isF5All) return;
        if (isF5Eater) {
            const auto row = rowOf(self->record_);
            if (row) {
                const double exp = self->record_[3].toNumber();
                self->bar_->setProgress(row->needExp > 0 ? std::clamp(exp / row->needExp, 0.0, 1.0) : 0);
                if (auto lv = self->skin_->getChild<rt::TextField>("numTxt")) {
                    lv->setText("Lv. " + std::to_string(row->lv));
                    UiConfig::setTextFont(*lv);
                }
            }
        }
        if (isF5Pages) self->drawPages();
    };
}

void TraitSwallowFrame::playItemEffect() {
    auto parent = parent_.lock();
    // With no effect loaded the sound is left out too, and no frame listener is added.
    if (!effect_ || !parent) return;
    parent->addChild(effect_);
    if (effectClip_) effectClip_->gotoAndPlay(1);
    SoundManager::play(EFFECT_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &TraitSwallowFrame::onEffectFrame));
}

void TraitSwallowFrame::onEffectFrame(const rt::Value&) {
    // Waits until the clip stands on its last frame: of 30 frames, 1 to 29 return here and 30 goes
    // on to the clean-up. Without a clip the effect comes off at the first frame event.
    if (effectClip_ && effectClip_->currentFrame() < effectClip_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &TraitSwallowFrame::onEffectFrame));
    if (effectClip_) effectClip_->stop();
    if (effect_ && effect_->parent()) effect_->parent()->removeChild(effect_.get());
}

void TraitSwallowFrame::onMove(const rt::Value&) {
    if (!touch_) return;
    // The distance is start minus current position along the list's axis, so a finger going from
    // 300 to 260 gives +40 and one going the other way a negative value.
    list_->move(list_->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX
                                               : touch_->startY - touch_->stageY);
}

void TraitSwallowFrame::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}
