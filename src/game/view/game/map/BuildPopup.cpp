/*
 * Fills and places the popup for one region, then carries a tap on its button through to the
 * server's answer. update() stores the region and writes the skin's fields, while showItem() adds
 * or takes away the travel item's picture and count. A tap goes from onClick() to transport(),
 * which may first ask about leaving a running league fight, and then to travel(), which makes the
 * checks and sends the request. The two halves meet in regVO, so update() has to run before a tap
 * can do anything. One popup serves region after region, so visibility is set again along with the
 * text.
 */
#include "game/view/game/map/BuildPopup.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/game/map/WorldMapFrame.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_SECT = 1066;
constexpr int MSG_POS = 1067;
constexpr int MSG_CAMP = 15;
constexpr int MSG_CAMP_1 = 370;
constexpr int MSG_CAMP_2 = 371;
constexpr int MSG_LEAVE_WAR = 1068;
constexpr int MSG_OWN_HOME = 1069;
constexpr int MSG_NO_VISITS = 1070;
constexpr int MSG_NO_SILVER = 99997;
constexpr int MSG_REFUSED = 1071;
// The travel item's icon is drawn at half its size, this far left of the
// travel button, its count just right of it.
constexpr double ITEM_ICON_SCALE = 0.5;
constexpr double ITEM_ICON_GAP = 4;
constexpr double ITEM_NUM_WIDTH = 30;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Region (0,0) is the exception here: its level, sect, camp, portrait and travel item are hidden,
// its price reads 0 and travel() skips the payment check.
bool isCentral(const RegVO& reg) {
    return reg.regX == 0 && reg.regY == 0;
}

void onLoaded() {
    BigProgress::hide();
}

}  // namespace

bool BuildPopup::getTp() {
    // With no item, 299 is refused and 300 passes; with one item the money no longer matters.
    return ItemData::getItemNum(TP_ITEM) > 0 || PlayerData::gold() >= TP_SPEND;
}

void BuildPopup::runTravelLoading() {
    BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml");
    BigProgress::virtualProgress(LOADING_MS, rt::listener(&onLoaded));
}

BuildPopup::BuildPopup() {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Without a skin the other members stay null. update() then returns before it reaches
    // showItem(), which uses itemIcon_ unchecked.
    if (!skin) return;
    addChild(skin);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BuildPopup::onClick));
    itemIcon_ = std::make_shared<IconPic>();
    itemIcon_->setScaleX(ITEM_ICON_SCALE);
    itemIcon_->setScaleY(ITEM_ICON_SCALE);
    itemNum_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::txtMc());
}

BuildPopup::~BuildPopup() {
    if (touch_) touch_->stop();
}

void BuildPopup::setText(std::string_view part, const std::string& text, bool visible) {
    if (!skin) return;
    auto field = skin->getChild<rt::TextField>(part);
    if (!field) return;
    field->setText(text);  // plain text: owner names are never read as markup
    field->setVisible(visible);
}

void BuildPopup::update(const std::shared_ptr<RegVO>& reg, double px, double py) {
    // Stored before the check, so a null region also disarms the button: transport() returns when
    // regVO is empty.
    regVO = reg;
    if (!reg || !skin) return;
    const BaseRoleVO* owner = reg->baseRoleVO.get();
    const bool central = isCentral(*reg);
    setText("nameTxt", owner ? owner->name : "");
    setText("lvTxt", "Lv." + std::to_string(owner ? owner->lv : 0), !central);
    const int sect = owner ? owner->gangId : 0;
    setText("gangTxt", msg(MSG_SECT) + ": " + DataIdTo::gangIdToString(sect).value_or(""), !central);
    setText("posTxt", msg(MSG_POS) + ": " + std::to_string(reg->regX) + "," + std::to_string(reg->regY));
    const int camp = owner ? owner->camp : 0;
    setText("campTxt",
            msg(MSG_CAMP) + ": " +
                (camp == 1   ? msg(MSG_CAMP_1)
                 : camp == 2 ? msg(MSG_CAMP_2)
                             : ""),
            !central);
    setText("goldTxt", central ? "0" : std::to_string(TP_SPEND));
    if (auto icon = skin->getChild<rt::MovieClip>("iconMc")) {
        icon->setVisible(!central);
        if (owner && owner->styleId > 0) icon->gotoAndStop(owner->styleId);
    }
    showItem(!central);
    // Kept inside the stage, moved left and up as needed.
    const double w = skin->width();
    const double h = skin->height();
    // On a stage 960 wide, a popup 300 wide asked for at 800 lands at 660. One wider than the
    // stage lands at 0, as the outer max has the last word.
    setX(std::max(0.0, std::min(px, StageManager::width - w)));
    setY(std::max(0.0, std::min(py, StageManager::height - h)));
    // hide() stops the touch, so it is started again for each region.
    if (touch_) touch_->start();
}

void BuildPopup::showItem(bool on) {
    if (!on) {
        if (itemIcon_->parent()) itemIcon_->parent()->removeChild(itemIcon_.get());
        if (itemNum_ && itemNum_->parent()) itemNum_->parent()->removeChild(itemNum_.get());
        return;
    }
    // By the row's integer icon id, so the path stays in the icon folder; a
    // missing row or picture leaves the place empty.
    const ItemTableVO* row = ItemTable::getTableVO(TP_ITEM);
    itemIcon_->update(row ? row->icon : 0);
    const auto button = skin->getChildByName("transportBtn");
    const double bx = button ? button->x() : 0;
    const double by = button ? button->y() : 0;
    const double side = double(UiConfig::ITEM_ICON_SIZE) * ITEM_ICON_SCALE;
    // Leftwards from the button come the count, the gap and the icon. With the button at 200 and a
    // side of 32, the icon covers 134 to 166 and the count 170 to 200.
    itemIcon_->setX(bx - ITEM_ICON_GAP - ITEM_NUM_WIDTH - side);
    itemIcon_->setY(by + ((button ? button->height() : side) - side) / 2);
    skin->addChild(itemIcon_);
    if (!itemNum_) return;
    // The count alone, beside the icon: the holder's dialog box stays hidden.
    if (auto bg = itemNum_->getChildByName("bg")) bg->setVisible(false);
    if (auto txt = itemNum_->getChild<rt::TextField>("txt")) {
        txt->setText(std::to_string(ItemData::getItemNum(TP_ITEM)));
        txt->setX(0);
        txt->setY(0);
        txt->setWidth(ITEM_NUM_WIDTH);
        itemNum_->setY(itemIcon_->y() + (side - txt->height()) / 2);
    }
    itemNum_->setX(bx - ITEM_NUM_WIDTH);
    skin->addChild(itemNum_);
}

void BuildPopup::hide() {
    if (touch_) touch_->stop();
    if (parent()) parent()->removeChild(this);
}

void BuildPopup::onClick(const rt::Value& target) {
    // The tap may land on a part inside the button, so the walk climbs through the parents until
    // it meets the button's name or reaches the skin.
    for (auto at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "transportBtn") return transport();
    }
}

void BuildPopup::transport() {
    if (!regVO) return;
    if (MapData::isGangFight() && LeagueFightData::isFight) {
        // travel() works on the regVO held when the answer comes, not on one captured with the
        // question, and so tests it again.
        NormalWarn::show(msg(MSG_LEAVE_WAR), [this](bool ok, std::optional<bool>) {
            if (ok) travel();
        });
        return;
    }
    travel();
}

void BuildPopup::travel() {
    if (!regVO) return;
    // The test for 0 keeps a region without an owner's uid from matching a player uid of 0.
    if (regVO->uid != 0 && regVO->uid == PlayerData::uid()) return Message::show(msg(MSG_OWN_HOME));
    if (PlayerData::friendPass() <= 0) return Message::show(msg(MSG_NO_VISITS));
    if (!isCentral(*regVO) && !getTp()) {
        Message::show(msg(MSG_NO_SILVER));
        // isBad lifts the guide's hold on the popup: WorldMapFrame then lets an outside touch
        // close it and opens it where the tap fell.
        if (WorldMapFrame::isGuide) WorldMapFrame::isBad = true;
        hide();
        return;
    }
    SmallLoading::show();
    // The callback captures nothing and calls only static or free functions, so the answer does
    // not need this popup to be still alive.
    RegData::transport(regVO->uid, [](int code) {
        SmallLoading::hide();
        if (code != 0) return Message::show(msg(MSG_REFUSED));
        EventManager::dispatchEvent(HIDE_MAIN_FRAME, true);
        runTravelLoading();
    });
}
