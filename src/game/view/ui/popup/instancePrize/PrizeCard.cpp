/*
 * Shows one numbered prize and copes with a prize list that arrives after the card is opened.
 * update() turns the card back to plain and either fills it at once or waits for PASS_DROP_UPDATE,
 * after which onPrizes fills it. waiting_ stands for both the listener and the loading sign, so
 * the two begin and end together, in the destructor as well. The won state is kept only in the
 * clip's frame: 1 is plain, 2 is won.
 */
#include "game/view/ui/popup/instancePrize/PrizeCard.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/SmallTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ITEM = 3;
constexpr int PLAIN_TIP = 4;

}  // namespace

PrizeCard::PrizeCard(std::shared_ptr<rt::MovieClip> skin, int number)
    : skin_(std::move(skin)), number_(number) {
    // Without a skin the card stays an empty shell; the methods that touch the clip check for it.
    if (!skin_) return;
    skin_->setMouseChildren(false);
    if (auto points = skin_->getChild<rt::MovieClip>("pointsMc")) points->gotoAndStop(number_);
    // The same cell goes into the holder and to BaseIcon, so what setIcon draws appears on the
    // card.
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("iconMc"); holder && cell)
        holder->addChild(cell);
    icon_ = std::make_shared<BaseIcon>(cell);
}

PrizeCard::~PrizeCard() {
    if (waiting_) {
        EventManager::removeEventListener(InstanceData::PASS_DROP_UPDATE,
                                          rt::listener(this, &PrizeCard::onPrizes));
        SmallLoading::hide();
    }
}

void PrizeCard::update() {
    if (!skin_) return;
    skin_->gotoAndStop(1);
    // Numbers start at 1 and the list at 0: card 6 needs six entries and reads index 5.
    if (static_cast<size_t>(number_) <= InstanceData::passPrizeList.size()) return fill();
    // A second update() during the wait must not add another listener or raise the loading sign
    // again.
    if (waiting_) return;
    waiting_ = true;
    SmallLoading::show(0);
    EventManager::addEventListener(InstanceData::PASS_DROP_UPDATE, rt::listener(this, &PrizeCard::onPrizes));
}

void PrizeCard::onPrizes(const rt::Value&) {
    // The list may still be too short for this card; it then keeps listening for the next update.
    if (static_cast<size_t>(number_) > InstanceData::passPrizeList.size()) return;
    EventManager::removeEventListener(InstanceData::PASS_DROP_UPDATE,
                                      rt::listener(this, &PrizeCard::onPrizes));
    waiting_ = false;
    SmallLoading::hide();
    fill();
}

void PrizeCard::fill() {
    prizeVo_ = InstanceData::passPrizeList[static_cast<size_t>(number_ - 1)];
    // With a null entry the card keeps its earlier drawing, but showTips finds no prize and does
    // nothing.
    if (!prizeVo_) return;
    std::optional<std::string> count;
    // A single piece carries no number: 1 leaves count empty, 5 gives "5".
    if (prizeVo_->num > 1) count = std::to_string(prizeVo_->num);
    int chip = 0;
    if (prizeVo_->moduleId == ITEM) chip = ItemData::isChip(ItemTable::getTableVO(prizeVo_->id));
    if (icon_) icon_->setIcon(prizeVo_->quality, prizeVo_->icon, count, chip);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(UiConfig::qualityText(prizeVo_->name, prizeVo_->quality));
        UiConfig::setTextFont(*name);
    }
}

void PrizeCard::play() {
    if (skin_) skin_->gotoAndStop(2);
}

bool PrizeCard::won() const {
    return skin_ && skin_->currentFrame() == 2;
}

void PrizeCard::showTips(double x, double y) {
    if (!prizeVo_) return;
    // Prizes with a table row get the full item tips; the others have only their description to
    // show.
    if (prizeVo_->tableVO) {
        ItemTips::getInstance()->show(prizeVo_, static_cast<int>(x), static_cast<int>(y), PLAIN_TIP);
        return;
    }
    SmallTips::show(StringUtil::compose(StringUtil::Markup{"<FONT SIZE=\"18\" COLOR=\"#ffc600\">"},
                                        prizeVo_->desc, StringUtil::Markup{"</FONT>"}),
                    x, y);
}
