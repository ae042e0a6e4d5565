/*
 * Turns a granted prize into a short message or a card on the fixed layer, chosen by the prize's
 * module. A card places itself below the stage, climbs by a fixed step on each frame event until
 * it reaches its resting height, and only then starts its touch object. Taps arrive at one
 * handler, which finds the tapped child by name and wears the piece, shows its tooltip or takes
 * the card away. Every removal made here goes through close, which stops touch before it detaches
 * the card.
 */
#include "game/view/ui/reward/Sp.h"

#include <cstdio>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/EquData.h"
#include "game/data/table/EquTable.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/Event.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int TIPS_OFFSET = 5;

// Matched against a prize's moduleId, so the numbers must agree with those the prizes carry; a
// prize with another id shows nothing.
enum Module { ATTR = 1, EQU = 2, ITEM = 3, PARTNER = 4, MATE_EQU = 5 };

// The button, icon or card part a tap landed in, by the instance names of
// the card's children.
std::string partOf(const rt::DisplayObject* at, const rt::DisplayObject* card) {
    // Climbs until the parent is the card, so a tap on something nested inside iconMc still gives
    // "iconMc". A tap on the card itself, outside it or on nothing gives an empty name, which
    // matches no part.
    for (; at && at != card; at = at->parent())
        if (at->parent() == card) return at->name();
    return {};
}

}  // namespace

void Sp::present(const std::shared_ptr<PrizeVO>& vo) {
    switch (vo->moduleId) {
        case ATTR:
            Message::show(StringUtil::compose("+", vo->num, vo->name));
            break;
        case EQU:
            showCard(vo);
            break;
        case ITEM:
        case PARTNER:
        case MATE_EQU:
            toast(*vo);
            break;
        default:
            break;
    }
}

void Sp::toast(const PrizeVO& vo) {
    Message::show(StringUtil::compose(LanguageConfig::markup(GOT_MSG), ":", vo.name, "x", vo.num));
}

void Sp::showCard(const std::shared_ptr<PrizeVO>& vo) {
    const EquTableVO* row = EquTable::getTableVO(vo->id);
    // A weapon ends here without a toast either. Equipment that has no table row cannot be told to
    // be a weapon and still gets its card.
    if (row && row->mainType == WEAPON) return;
    const auto& ui = UiLayer::instance;
    auto card = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!ui || !ui->fixedLayer || !card) {
        rt::log("reward", "no wear card for equipment " + std::to_string(vo->id) +
                              ": the display or its skin is missing");
        return;
    }
    ui->fixedLayer->addChild(std::make_shared<Sp>(vo, std::move(card)));
}

Sp::Sp(std::shared_ptr<PrizeVO> vo, std::shared_ptr<rt::DisplayObjectContainer> card)
    : equ(std::move(card)), vo_(std::move(vo)) {
    setName(NAME);
    addChild(equ);
    if (auto iconMc = equ->getChild<rt::DisplayObjectContainer>("iconMc")) {
        equIcon = std::make_shared<BaseIcon>(iconMc);
        equIcon->setIcon(vo_->quality, vo_->icon);
    }
    if (auto nameTxt = equ->getChild<rt::TextField>("nameTxt")) {
        nameTxt->setHtmlText(nameHtml(*vo_));
        UiConfig::setTextFont(*nameTxt);
    }
    setX(StageManager::width - equ->width() - RIGHT_MARGIN);
    // On a stage 640 high, a card 100 high starts at 740 and rests at 640 - 100 - 15 = 525. At 15
    // a frame it is at 530 after 14 frames, and the 15th puts it on 525.
    setY(StageManager::height + equ->height());
    touch_ = std::make_shared<Touch>(equ);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &Sp::onClick));
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Sp::onEnterFrame));
}

Sp::~Sp() {
    // The listener is bound to this object, so it has to go with it; a card taken off while still
    // climbing has not yet removed it.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Sp::onEnterFrame));
    if (touch_) touch_->stop();
}

std::string Sp::nameHtml(const PrizeVO& vo) {
    // The colour in lower-case digits without leading zeros, as the other
    // quality-coloured names are written.
    char hex[16];
    // A colour of 0x00ff00 comes out as "ff00". An unsigned of 32 bits needs at most 8 digits and
    // the terminator, so the buffer cannot overflow.
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(UiConfig::qualityToColor(vo.quality)));
    return "<FONT SIZE=\"" + std::to_string(NAME_SIZE) + "\" COLOR=\"#" + hex + "\">" +
           StringUtil::escapeHtml(vo.name) + "</FONT>";
}

double Sp::restY() const {
    return StageManager::height - equ->height() - REST_MARGIN;
}

void Sp::onEnterFrame(const rt::Value&) {
    const double next = y() - STEP;
    if (next > restY()) {
        setY(next);
        return;
    }
    // The next step would reach or pass the resting height, so the card is set exactly on it
    // rather than a partial step too high.
    setY(restY());
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Sp::onEnterFrame));
    resting_ = true;
    touch_->start();
}

void Sp::onClick(const rt::Value& target) {
    const std::string part = partOf(target.native<rt::DisplayObject>().get(), equ.get());
    if (part == "equBtn")
        wear();
    else if (part == "iconMc")
        showTips();
    else if (part == "closeBtn")
        close();
}

// The piece is looked up by its kind, so it may be another of the same kind
// than the one just granted, even one already worn: wearing that would
// change nothing, so the card says so and goes.
void Sp::wear() {
    auto piece = EquData::getEquVO(vo_->id);
    // With no piece of that kind to be found, the tap does nothing and the card stays.
    if (!piece) return;
    if (piece->isWear) {
        Message::show(LanguageConfig::getMsg(ALREADY_WORN_MSG));
        close();
        return;
    }
    touch_->stop();
    EquData::wearEqu(piece);
    close();
}

void Sp::showTips() {
    auto piece = EquData::getEquVO(vo_->id);
    if (!piece) return;
    // The touch position is in stage units and the tooltip's in those of the scaled layer. A tap
    // at 300 under a scale of 1.5 gives 200, and the offset, added after the division, makes it
    // 205.
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    ItemTips::getInstance()->show(piece, static_cast<int>(Touch::absStageX / scale) + TIPS_OFFSET,
                                  static_cast<int>(Touch::absStageY / scale) + TIPS_OFFSET, ItemTips::OTHER);
}

// Taking the card off may destroy this object, so no member may be used after a call to close.
void Sp::close() {
    touch_->stop();
    // The display owns the card: once it is off, nothing else holds it.
    if (parent()) parent()->removeChild(this);
}
