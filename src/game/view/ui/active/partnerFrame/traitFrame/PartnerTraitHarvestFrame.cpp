/*
 * Draws the houses and the temporary cells from TraitData and turns taps into requests to it. A
 * tap arrives in onClick, which reads the name of the tapped part and calls the matching handler;
 * each request carries the callback made by answer(), and onAnswer redraws what the reply flags
 * name. Taps are judged by what was last drawn: drawnOpen_ for the houses and shown_ for the
 * cells. Listeners and touch run from show() to hide(), while the tooltip's two listeners are
 * added when a filled cell is tapped and go with the first answer.
 */
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitHarvestFrame.h"

#include <algorithm>
#include <optional>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/AutoTouchBtn.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/TraitTypeTable.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// These prefixes serve twice: init collects the skin's parts by them, and onClick reads the index
// back from the tapped part's name, so trait_3 means cell 3.
constexpr std::string_view HOUSE = "houseMc_";
constexpr std::string_view MONEY = "money_";
constexpr std::string_view SLOT = "trait_";
constexpr std::string_view QUICK_PICK = "quickPickUpMc";
constexpr std::string_view QUICK_SELL = "quickSellMc";
// Frames of the price clip: a closed house shows frame 1 with its opening cost, an open one frame
// 2 with its harvest price.
constexpr int MONEY_INGOTS = 1;
constexpr int MONEY_SILVER = 2;
constexpr int MSG_SILVER_SHORT = 99997;
constexpr int MSG_INGOTS_SHORT = 99995;
constexpr int MSG_SPEND = 428;
constexpr int MSG_INGOTS_TO_OPEN = 932;
// The temporary cells hold harvested traits: flag 1 of a sale.
constexpr int SALE_FROM_HARVEST = 1;

// The table counts from 1 and the skin from 0, so house 0 reads key 1. The pointer belongs to the
// table and is null when the key is missing.
const TraitTypeTableVO* houseRow(int index) {
    auto found = TraitTypeTable::data.find(index + 1);
    return found != TraitTypeTable::data.end() ? found->second.get() : nullptr;
}

const TraitTableVO* rowOf(const rt::Value& record) {
    return TraitTable::getTableVO(record[1].toInt(), record[2].toInt());
}

// The text is escaped before it is wrapped, since the result is set as HTML and a < in a name
// would be read as a tag.
std::string coloured(std::string_view text, int quality) {
    return "<font color=\"" + UiConfig::qualityHex(quality) + "\">" + StringUtil::escapeHtml(text) +
           "</font>";
}

// The skin's parts prefix0, prefix1, ... until a name is missing.
template <class T>
std::vector<std::shared_ptr<T>> numbered(rt::DisplayObjectContainer& skin, std::string_view prefix) {
    // The size of the list is also the next number to look for, so the numbering must have no gap:
    // with parts 0, 1 and 3 the list ends after two.
    std::vector<std::shared_ptr<T>> parts;
    while (auto part = skin.getChild<T>(std::string(prefix) + std::to_string(parts.size())))
        parts.push_back(part);
    return parts;
}

}  // namespace

PartnerTraitHarvestFrame::PartnerTraitHarvestFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    init();
}

// hide() returns at once if the tab is not shown; otherwise it takes off the listeners that point
// at this object.
PartnerTraitHarvestFrame::~PartnerTraitHarvestFrame() {
    hide();
}

void PartnerTraitHarvestFrame::init() {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (!skin_) {
        rt::log("partner", "trait harvest skin missing; the tab stays empty");
        // The empty sprite keeps skin_ non-null for the rest of the class. No parts are found in
        // it, so the lists stay empty and the loops over them do nothing.
        skin_ = std::make_shared<rt::Sprite>();
    }
    skin_->setName(NAME);
    houses_ = numbered<rt::MovieClip>(*skin_, HOUSE);
    money_ = numbered<rt::MovieClip>(*skin_, MONEY);
    slots_ = numbered<rt::DisplayObjectContainer>(*skin_, SLOT);
    for (size_t i = 0; i < houses_.size(); ++i) {
        // With its children out of the way the house itself is the target of a tap, and onClick
        // can read its name. Cells and quick buttons get the same treatment.
        houses_[i]->setMouseChildren(false);
        // Frames count from 1, so house 0 rests on frame 1.
        houses_[i]->gotoAndStop(static_cast<int>(i) + 1);
    }
    for (const auto& slot : slots_) {
        slot->setMouseChildren(false);
        icons_.push_back(std::make_unique<BaseIcon>(slot->getChild<rt::DisplayObjectContainer>("iconMc")));
    }
    quickPickUp_ = skin_->getChildByName(QUICK_PICK);
    quickSell_ = skin_->getChildByName(QUICK_SELL);
    for (const auto& quick : {quickPickUp_, quickSell_})
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(quick))
            box->setMouseChildren(false);
    goldTxt_ = skin_->getChild<rt::TextField>("goldTxt");
    selected_ = PublicAsset::iconSelected();
    if (selected_) {
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
        if (auto box = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
            box->setMouseEnabled(false);
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selected_))
            box->setMouseChildren(false);
        // The offset is relative to the cell that holds the marker. It is applied once here,
        // because the same marker is moved from cell to cell.
        selected_->setX(selected_->x() + 2);
        selected_->setY(selected_->y() + 6);
    }
    tips_ = std::make_shared<TraitItemTips>();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerTraitHarvestFrame::onClick));
    // A drag and its end both lead to onDrag, which takes the marker off.
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PartnerTraitHarvestFrame::onDrag));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PartnerTraitHarvestFrame::onDrag));
}

void PartnerTraitHarvestFrame::show() {
    EventManager::addEventListener(FunOpenData::OPEN,
                                   rt::listener(this, &PartnerTraitHarvestFrame::onFunOpen));
    EventManager::addEventListener(PlayerData::GOLD_UPDATE,
                                   rt::listener(this, &PartnerTraitHarvestFrame::onGold));
    // The houses opened while the tab was away come in without a cartoon.
    drawnOpen_ = TraitData::openedHouseArr;
    drawHouses();
    drawTemp();
    // Goes in at index 1, above the parent's first child. An empty parent gets index 0, since an
    // index past the child count is out of range.
    if (auto parent = parent_.lock()) parent->addChildAt(skin_, std::min(1, parent->numChildren()));
    touch_->start();
    shownNow_ = true;
}

// The flag makes a second call harmless, as when the destructor follows a hide by the window.
void PartnerTraitHarvestFrame::hide() {
    if (!shownNow_) return;
    shownNow_ = false;
    EventManager::removeEventListener(FunOpenData::OPEN,
                                      rt::listener(this, &PartnerTraitHarvestFrame::onFunOpen));
    EventManager::removeEventListener(PlayerData::GOLD_UPDATE,
                                      rt::listener(this, &PartnerTraitHarvestFrame::onGold));
    // A tooltip may still be waiting for its answer; without this its buttons would go on sending
    // requests for a hidden tab.
    listenTips(false);
    touch_->stop();
    takeSelectionOff();
    stopCartoon();
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
}

// Compares the model's open flags with those drawn last and plays the cartoon for a house that
// changed from closed to open.
void PartnerTraitHarvestFrame::drawHouses() {
    const auto& open = TraitData::openedHouseArr;
    for (size_t i = 0; i < houses_.size() && i < open.size(); ++i) {
        const TraitTypeTableVO* row = houseRow(static_cast<int>(i));
        greyLook(houses_[i].get(), !open[i]);
        if (i < money_.size()) {
            // An open house with price 200 and activation 50 shows 200 on the silver frame;
            // closed, it shows 50 on the ingot frame. A house without a table row shows 0.
            money_[i]->gotoAndStop(open[i] ? MONEY_SILVER : MONEY_INGOTS);
            if (auto txt = money_[i]->getChild<rt::TextField>("goldTxt"))
                txt->setText(std::to_string(row ? (open[i] ? row->price : row->activation) : 0));
        }
        // One cartoon: of two houses opened by one answer the last shows it.
        if (open[i] && !drawnOpen_[i]) playCartoon(houses_[i]);
    }
    // Set after the loop, which still needs the old flags. From here on clickHouse also treats the
    // new houses as open.
    drawnOpen_ = open;
}

void PartnerTraitHarvestFrame::drawTemp() {
    onGold({});
    // A copy, so that a tapped cell finds the record it was drawn from even if the model's list
    // has changed since.
    shown_ = TraitData::traitTempData;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const bool holds = i < shown_.size();
        slots_[i]->setVisible(holds);
        if (!holds) continue;
        // A record without a table row keeps its cell visible, with an empty name and the icon
        // values 1 and 0.
        const TraitTableVO* row = rowOf(shown_[i]);
        if (auto name = slots_[i]->getChild<rt::TextField>("nameTxt"))
            name->setHtmlText(row ? coloured(row->titleName, row->quality) : std::string());
        icons_[i]->setIcon(row ? row->quality : 1, row ? row->titleIcon : 0);
    }
    // Runs last because it counts the records in shown_.
    drawQuickLooks();
}

// Greyed looks block nothing: a greyed quick button still sends.
void PartnerTraitHarvestFrame::drawQuickLooks() {
    // While selling is locked, sell is grey and pick stays lit, even with no trait in the cells.
    if (!FunOpenData::isOpen(FunOpenConfig::MATE_TRAIT_SELL)) {
        greyLook(quickSell_.get(), true);
        greyLook(quickPickUp_.get(), false);
        return;
    }
    bool junk = false;
    bool other = false;
    // Each record sets one of the two flags: the week type counts as junk, the rest as other. Two
    // junk traits and nothing else light sell and grey pick. Records beyond the last cell count
    // too.
    for (const rt::Value& record : shown_) (record[1].toInt() == TraitData::WEEK_TYPE ? junk : other) = true;
    greyLook(quickSell_.get(), !junk);
    greyLook(quickPickUp_.get(), !other);
}

// The two button classes have their own disabled look; other parts get a filter, and lighting them
// again clears their whole filter list. A null part fails both casts and is passed over.
void PartnerTraitHarvestFrame::greyLook(rt::DisplayObject* part, bool grey) {
    if (auto* house = dynamic_cast<AutoTouchBtn*>(part)) {
        house->setDisable(grey);
    } else if (auto* btn = dynamic_cast<TouchBtn*>(part)) {
        btn->setDisable(grey);
    } else if (part) {
        part->setFilters(grey ? std::vector<rt::BitmapFilter>{TouchBtn::DISABLE_CMF}
                              : std::vector<rt::BitmapFilter>{});
    }
}

void PartnerTraitHarvestFrame::onFunOpen(const rt::Value&) {
    drawQuickLooks();
}

void PartnerTraitHarvestFrame::onGold(const rt::Value&) {
    if (goldTxt_) goldTxt_->setText(UiConfig::setMoney(PlayerData::gold()));
}

void PartnerTraitHarvestFrame::onDrag(const rt::Value&) {
    takeSelectionOff();
}

// The marker comes off before the target is looked at, so a tap on empty ground clears it too. The
// name then decides: the quick buttons match exactly, cells and houses by prefix and number.
void PartnerTraitHarvestFrame::onClick(const rt::Value& target) {
    takeSelectionOff();
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == QUICK_PICK) {
        quickPick();
    } else if (name == QUICK_SELL) {
        quickSell();
    } else if (int slot = indexAfter(name, SLOT); slot >= 0) {
        clickSlot(slot);
    } else if (int house = indexAfter(name, HOUSE); house >= 0) {
        clickHouse(house);
    }
}

void PartnerTraitHarvestFrame::quickPick() {
    TraitData::allPickTrait(answer());
}

void PartnerTraitHarvestFrame::quickSell() {
    // Checked here because the grey look does not stop the tap.
    if (!FunOpenData::isOpen(FunOpenConfig::MATE_TRAIT_SELL)) {
        FunLockToast::show(FunOpenConfig::MATE_TRAIT_SELL);
        return;
    }
    TraitData::sellTrait(answer());
}

// The index comes from a part's name, so it is held against both the cells and the drawn records.
// onClick has already ruled out negative ones.
void PartnerTraitHarvestFrame::clickSlot(int index) {
    if (index >= static_cast<int>(slots_.size()) || index >= static_cast<int>(shown_.size())) return;
    if (!slots_[index]->visible()) return;
    const rt::Value& record = shown_[index];
    auto row = TraitTable::dataByTypeAndLv.find({record[1].toInt(), record[2].toInt()});
    if (row == TraitTable::dataByTypeAndLv.end()) return;
    // Comes after the row check, so the listeners are added only when a tooltip really opens.
    listenTips(true);
    auto icon = slots_[index]->getChildByName("iconMc");
    const rt::Point at = (icon ? icon.get() : slots_[index].get())->localToGlobal({0, 0});
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    tips_->show(row->second, record[0].toInt(), record[3].toInt(), at.x / scale, at.y / scale,
                TraitItemTips::HARVEST);
    if (selected_) {
        // Adding the marker to this cell takes it out of any other, so a single marker is enough.
        slots_[index]->addChild(selected_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->gotoAndPlay(1);
    }
}

void PartnerTraitHarvestFrame::clickHouse(int index) {
    // Guards drawnOpen_, which has exactly HOUSES entries, while the skin may name more houses.
    if (index >= TraitData::HOUSES) return;
    if (!drawnOpen_[index]) {
        askOpenHouse(index);
        return;
    }
    const TraitTypeTableVO* row = houseRow(index);
    const int price = row ? row->price : 0;
    // A purse that just covers the price passes: 200 silver buys a harvest at 200 and leaves 0.
    if (PlayerData::gold() < price) {
        Message::show(LanguageConfig::getMsg(MSG_SILVER_SHORT));
        return;
    }
    auto callBack = answer();
    PlayerData::setGold(PlayerData::gold() - price);
    // The model counts houses from 1, as the table does.
    TraitData::clickTypeTrait(index + 1, std::move(callBack));
}

void PartnerTraitHarvestFrame::askOpenHouse(int index) {
    const TraitTypeTableVO* row = houseRow(index);
    const int cost = row ? row->activation : 0;
    if (isNotPromptOfOpenHourse) {
        openHouse(index, cost);
        return;
    }
    // The prompt can outlive the tab, so its callback holds a token and opens the house only while
    // that is alive.
    std::weak_ptr<void> alive = lifetimeToken();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_SPEND), cost,
                            LanguageConfig::markup(MSG_INGOTS_TO_OPEN)),
        [this, alive, index, cost](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // The tick box is stored only on a yes, and a missing box counts as unticked. The flag
            // is static, so it can be written even when the tab is gone.
            isNotPromptOfOpenHourse = box.value_or(false);
            if (alive.lock()) openHouse(index, cost);
        },
        true, true, true);
}

// The purse is checked here rather than before the prompt, so the ingots held at the moment of the
// yes are what counts.
void PartnerTraitHarvestFrame::openHouse(int index, int cost) {
    if (PlayerData::rmb() < cost) {
        Message::show(LanguageConfig::getMsg(MSG_INGOTS_SHORT));
        return;
    }
    auto callBack = answer();
    PlayerData::setRmb(PlayerData::rmb() - cost);
    TraitData::openHouseArr(index + 1, std::move(callBack));
}

void PartnerTraitHarvestFrame::listenTips(bool on) {
    EventManager::listen(SHOW_TIPS_RETURN_PICK, rt::listener(this, &PartnerTraitHarvestFrame::onTipsPick),
                         on);
    EventManager::listen(SHOW_TIPS_RETURN_SELL, rt::listener(this, &PartnerTraitHarvestFrame::onTipsSell),
                         on);
}

// Drops both tooltip listeners before asking, so one tooltip gives one request: after a pick, its
// sell button does nothing.
void PartnerTraitHarvestFrame::onTipsPick(const rt::Value& id) {
    listenTips(false);
    takeSelectionOff();
    TraitData::clickPickTrait(id.toInt(), answer());
}

void PartnerTraitHarvestFrame::onTipsSell(const rt::Value& payload) {
    listenTips(false);
    takeSelectionOff();
    // Only harvested traits are sold here, whatever mode the tooltip names.
    TraitData::saleTrait(payload[0].toInt(), SALE_FROM_HARVEST, answer());
}

// The marker object is kept for the next tap; a marker that lies on no cell has no parent and is
// left as it is.
void PartnerTraitHarvestFrame::takeSelectionOff() {
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (auto* owner = selected_->parent()) owner->removeChild(selected_.get());
}

// The clip is made on first use and then reused. A call while it still plays moves it to the new
// house and starts it over from frame 1.
void PartnerTraitHarvestFrame::playCartoon(const std::shared_ptr<rt::MovieClip>& house) {
    if (!cartoon_) cartoon_ = rt::ClassRegistry::instance().create<rt::MovieClip>(HOUSE_PLAY);
    if (!cartoon_) return;
    cartoon_->setMouseEnabled(false);
    house->addChild(cartoon_);
    cartoon_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &PartnerTraitHarvestFrame::onCartoonFrame));
}

void PartnerTraitHarvestFrame::onCartoonFrame(const rt::Value&) {
    // Frames count from 1, so a clip of 20 frames ends on reaching frame 20.
    if (!cartoon_ || cartoon_->currentFrame() >= cartoon_->totalFrames()) stopCartoon();
}

// The frame listener goes first, even without a clip, so that nothing keeps ticking. The clip is
// taken off its house but stays in cartoon_ for the next one.
void PartnerTraitHarvestFrame::stopCartoon() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &PartnerTraitHarvestFrame::onCartoonFrame));
    if (!cartoon_) return;
    cartoon_->stop();
    if (auto* owner = cartoon_->parent()) owner->removeChild(cartoon_.get());
}

// Each request's wait ends on its own answer, or after the busy time-out
// with its message; a late answer still redraws, for the model took it in.
TraitData::HarvestCallBack PartnerTraitHarvestFrame::answer() {
    auto done = BusyReply::begin(0);
    std::weak_ptr<void> alive = lifetimeToken();
    return [this, alive, done](bool isRefresh, bool isF5House, bool isF5Data, const std::string& msg) {
        // Stands outside the token check: the busy wait must end even if the tab was destroyed
        // meanwhile.
        done();
        if (alive.lock()) onAnswer(isRefresh, isF5House, isF5Data, msg);
    };
}

void PartnerTraitHarvestFrame::onAnswer(bool isRefresh, bool isF5House, bool isF5Data,
                                        const std::string& msg) {
    // The message is shown whatever the flags say. isRefresh gates both redraws, so without it the
    // houses and cells stay as drawn.
    if (!msg.empty()) Message::show(msg);
    if (!isRefresh) return;
    if (isF5House) drawHouses();
    if (isF5Data) drawTemp();
}
