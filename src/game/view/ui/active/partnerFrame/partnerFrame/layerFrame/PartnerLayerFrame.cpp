/*
 * Shows a partner's layer progress, its present bonuses and the cost of the next step, and sends
 * the upgrade. The partner is not passed in but read from PartnerFrame::popLayerData, which must
 * be set before construction because the constructor already calls show. drawContent works out the
 * cost and keeps it in needWill_, and upgrade relies on that value instead of reading the table
 * again. A successful reply runs drawContent once more, which renews both the picture and the
 * cost.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/layerFrame/PartnerLayerFrame.h"

#include <charconv>
#include <string>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/NumToString.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MateLayerData.h"
#include "game/data/player/MateWillData.h"
#include "game/data/table/partner/MateLayerTable.h"
#include "game/data/table/partner/MateLayerTableVO.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/PartnerFrame.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.5;
constexpr int PORTRAIT_BOX = 72;
// The order must match the values array in drawContent, since both are read with one index: 278
// labels maxHp and 280 normalAtt.
constexpr int BONUS_NAMES[] = {278, 280, 281, 282, 283};

// "colour,count" of a next step's cost; zeros when it reads as neither.
std::pair<int, int> splitWill(const std::string& text) {
    // "3,20" gives colour 3 and count 20. from_chars leaves its target unchanged on failure, so an
    // unreadable half stays 0. It does not skip blanks either, so "3, 20" would give count 0,
    // which upgrade treats as nothing to buy.
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return {0, 0};
    int colour = 0;
    int count = 0;
    std::from_chars(text.data(), text.data() + comma, colour);
    std::from_chars(text.data() + comma + 1, text.data() + text.size(), count);
    return {colour, count};
}

}  // namespace

PartnerLayerFrame::PartnerLayerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    backdrop_ = std::make_shared<rt::Sprite>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    if (auto realm = skin_->getChild<rt::DisplayObjectContainer>("realmMc")) realm->setMouseEnabled(false);
    icon_ = std::make_shared<IconBitmap>(PORTRAIT_BOX, PORTRAIT_BOX);
    icon_->setX(PORTRAIT_BOX / 2);
    icon_->setY(PORTRAIT_BOX / 2);
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("smallAvatarMc")) holder->addChild(icon_);
    // The touch handler has to exist before show, which starts it.
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerLayerFrame::onClick));
    align();
    show();
}

PartnerLayerFrame::~PartnerLayerFrame() {
    // Ends touch handling while the object that its listener is bound to still exists.
    if (touch_) touch_->stop();
}

// Does nothing without a skin, a living parent or a chosen partner, so the popup then stays off
// the stage with its touch handling stopped.
void PartnerLayerFrame::show() {
    auto parent = parent_.lock();
    const auto& vo = PartnerFrame::popLayerData;
    if (!skin_ || !parent || !vo) return;
    drawContent();
    StageCover::draw(*backdrop_, BACKDROP_ALPHA);
    // The backdrop goes in before the skin, because later children lie on top.
    parent->addChild(backdrop_);
    parent->addChild(skin_);
    icon_->update(0);
    icon_->update(vo->fightPlayerVO->icon, {}, true);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(UiConfig::qualityText(vo->fightPlayerVO->name(), vo->fightPlayerVO->quality));
    touch_->start();
}

void PartnerLayerFrame::hide() {
    if (!skin_) return;
    // Each part is detached only if it has a parent, so hide can be called repeatedly or before
    // anything was shown. popLayerData is left as it is.
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(skin_),
                             std::static_pointer_cast<rt::DisplayObject>(backdrop_)})
        if (part->parent()) part->parent()->removeChild(part.get());
    touch_->stop();
}

// Puts the skin's origin at the middle of the stage, in whole pixels: a width of 1137 gives 568.
// The backdrop is redrawn too, as it has to cover the new stage size.
void PartnerLayerFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
    StageCover::draw(*backdrop_, BACKDROP_ALPHA);
}

void PartnerLayerFrame::drawContent() {
    const auto& vo = PartnerFrame::popLayerData;
    auto realm = skin_->getChild<rt::DisplayObjectContainer>("realmMc");
    const rt::Value record = vo ? MateLayerData::getRecord(vo->serverId) : rt::Value();
    // Without a record the old picture and the old needWill_ both stay. In the record, index 2
    // holds the layer and index 3 the step within it.
    if (!realm || !record.isArray()) return;
    const int layer = record[2].toInt();
    const int step = record[3].toInt();
    const int quality = vo->fightPlayerVO->quality;
    // The skin decides how many tiles there are: the loop ends at the first missing name, so tiles
    // must be numbered from 0 without gaps.
    for (int i = 0;; ++i) {
        auto tile = realm->getChild<rt::MovieClip>("tile_" + std::to_string(i));
        if (!tile) break;
        // Tile i stands for layer i + 1. At layer 3 with a step above 0, tiles 0 and 1 show frame
        // 2, tile 2 shows frame 3 and later ones frame 1. At step 0 all of them show frame 1.
        tile->gotoAndStop(step == 0 || i + 1 > layer ? 1 : i + 1 < layer ? 2 : 3);
    }
    if (auto lv = realm->getChild<rt::TextField>("lvTxt"))
        lv->setText(NumToString::oneSmall(step) + LanguageConfig::getMsg(693));
    std::string bonus = StringUtil::setColor(LanguageConfig::getMsg(642) + ":", "#ffc600") + "<br>";
    auto layerName = realm->getChild<rt::TextField>("nameTxt");
    const auto* current = MateLayerTable::getCurrentVO(layer, step, quality);
    // Step 0 means no bonus yet, so the five properties are listed in white with +0.
    if (step == 0 || !current) {
        if (layerName) layerName->setText("");
        // A step the table lacks shows no bonus lines.
        if (step == 0)
            for (int id : BONUS_NAMES)
                bonus += StringUtil::setColor(LanguageConfig::getMsg(id) + " +0", "#FFFFFF") + "<br>";
    } else {
        // A layer missing from the LAYER map leaves the name blank but still shows its bonuses.
        const auto name = LAYER.find(current->layer);
        if (layerName) layerName->setText(name == LAYER.end() ? "" : LanguageConfig::getMsg(name->second));
        const int values[] = {current->maxHp, current->normalAtt, current->magicAtt, current->normalDef,
                              current->magicDef};
        for (int i = 0; i < 5; ++i)
            bonus +=
                StringUtil::setColor(
                    LanguageConfig::getMsg(BONUS_NAMES[i]) + " +" + std::to_string(values[i]), "#22FF2E") +
                "<br>";
    }
    if (auto attr = realm->getChild<rt::TextField>("attrTxt")) attr->setHtmlText(bonus);
    auto mc = realm->getChild<rt::MovieClip>("mc");
    if (!mc) return;
    const auto* next = MateLayerTable::getNextVO(layer, step, quality);
    // Cleared before the early returns below, so that upgrade finds a zero count and sends nothing
    // when there is no next step or the level is too low.
    needWill_ = {0, 0};
    if (!next) {
        mc->gotoAndStop(3);
        return;
    }
    // Level comes before cost: a partner at level 39 facing needLv 40 sees just the red condition
    // on frame 2, whatever souls are owned. Level 40 is enough.
    if (vo->fightPlayerVO->lv() < next->needLv) {
        mc->gotoAndStop(2);
        if (auto condition = mc->getChild<rt::TextField>("conditionTxt"))
            condition->setHtmlText(StringUtil::setColor(
                LanguageConfig::getMsg(921) + std::to_string(next->needLv) + LanguageConfig::getMsg(99999),
                "#ff0000"));
        return;
    }
    needWill_ = splitWill(next->needWill);
    mc->gotoAndStop(1);
    // Owning exactly the needed count is enough: with 20 needed, 19 disables the button and 20
    // enables it.
    if (auto btn = mc->getChild<TouchBtn>("upgradeBtn"))
        btn->setDisable(MateWillData::getSoulNum(needWill_.first) < needWill_.second);
    if (auto cost = mc->getChild<rt::DisplayObjectContainer>("soulCost_1")) {
        // Clip frames start one below the colour number, so colour 2 shows frame 1.
        if (auto soul = cost->getChild<rt::MovieClip>("soul")) soul->gotoAndStop(needWill_.first - 1);
        if (auto number = cost->getChild<rt::TextField>("numberTxt"))
            number->setText(std::to_string(needWill_.second));
    }
    // The cost is read as a single colour, so the other two cost slots are hidden.
    for (std::string_view hidden : {"soulCost_2", "soulCost_3"})
        if (auto cost = mc->getChildByName(hidden)) cost->setVisible(false);
}

void PartnerLayerFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // Climbs from the touched object to the skin, so a tap on a button's inner part still counts
    // for the button.
    for (const rt::DisplayObject* at = object.get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            PopupLayer::hide(FrameClass::of<PartnerLayerFrame>());
            return;
        }
        if (at->name() == "upgradeBtn") {
            upgrade();
            return;
        }
    }
}

void PartnerLayerFrame::upgrade() {
    // Copied, not referenced, so the reply can tell whether another partner has been chosen while
    // the request was under way.
    const auto vo = PartnerFrame::popLayerData;
    if (!vo || needWill_.second == 0) return;
    const auto [colour, count] = needWill_;
    // The count is checked again at the tap, since the button's state dates from the last
    // drawContent and the souls may have changed since.
    if (MateWillData::getSoulNum(colour) < count) {
        const auto name = SOUL.find(colour);
        Message::show(StringUtil::compose(
            name == SOUL.end() ? StringUtil::Markup{} : LanguageConfig::markup(name->second),
            LanguageConfig::markup(1240), LanguageConfig::markup(912), ",", LanguageConfig::markup(913)));
        return;
    }
    auto done = BusyReply::begin();
    MateLayerData::upgradeMateLayer(vo->serverId, [this, vo, done](const std::string& text, bool ok) {
        // When done() returns false the reply is dropped before the popup is touched. Otherwise
        // the text is shown for success and failure alike, but the redraw needs success and the
        // same partner still chosen, or it would answer for the wrong one.
        if (!done()) return;
        if (!text.empty()) Message::show(text);
        if (ok && vo == PartnerFrame::popLayerData) drawContent();
    });
}
