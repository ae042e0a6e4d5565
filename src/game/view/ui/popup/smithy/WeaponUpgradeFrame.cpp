/*
 * Previews what a drawing makes and uses the drawing to make it. update() takes the drawing from
 * the shared ItemTips, finds its EquMakeTable row and derives the three icons from that row.
 * upgrade() checks material and weapon and sends the request; a successful reply starts
 * playEffect(), whose last frame closes the popup, while a failed one closes it at once. effect_
 * doubles as the state flag: while it is set, clicks are ignored. As the skin loads
 * asynchronously, onSkin() repeats a show() that came too early.
 */
#include "game/view/ui/popup/smithy/WeaponUpgradeFrame.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/EquMakeTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/EquMakeTableVO.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.4;
constexpr std::string_view SOUND = "sound/strengthen.mp3";
// Where an icon sits in the skin, and the name its cell gets. onClick() compares against the same
// constants, so name and handler cannot drift apart.
struct IconPlace {
    std::string_view name;
    double x;
    double y;
};
constexpr IconPlace UP{"upIcon", -45, -150};
constexpr IconPlace LEFT{"leftIcon", -150, -10};
constexpr IconPlace RIGHT{"rightIcon", 60, -10};

// Used as a divisor in showTips(), hence 1 and not 0 when the layer is absent or scaled to 0.
double uiScale(bool x) {
    if (!ViewManager::ALL_LAYER) return 1;
    const double s = x ? ViewManager::ALL_LAYER->scaleX() : ViewManager::ALL_LAYER->scaleY();
    return s == 0 ? 1 : s;
}

// The cell may be null if the asset is not a container. The icon then has no skin, which
// placeIcons() and playEffect() test for.
std::unique_ptr<BaseIcon> makeIcon(const IconPlace& place) {
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon());
    if (cell) {
        cell->setName(std::string(place.name));
        cell->setX(place.x);
        cell->setY(place.y);
    }
    return std::make_unique<BaseIcon>(cell);
}

}  // namespace

std::string WeaponUpgradeFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

WeaponUpgradeFrame::WeaponUpgradeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : cover_(parent, BACKDROP_ALPHA) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(std::move(loaded)); });
}

WeaponUpgradeFrame::~WeaponUpgradeFrame() {
    // The effect's listener sits in the global EventManager, not in the skin, so it would remain
    // registered if the popup were destroyed in the middle of the effect.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &WeaponUpgradeFrame::onEffectFrame));
}

void WeaponUpgradeFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Without a skin the popup stays empty: no backdrop traps the player.
    if (!loaded) return;
    skin_ = std::move(loaded);
    upIcon_ = makeIcon(UP);
    leftIcon_ = makeIcon(LEFT);
    rightIcon_ = makeIcon(RIGHT);
    selected_ = PublicAsset::iconSelected();
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &WeaponUpgradeFrame::onClick));
    cover_.attach(skin_, touch);
    // Must follow the creation of the icons, because show() leads to update(), which uses them
    // without a null check.
    if (cover_.showing()) show();
}

void WeaponUpgradeFrame::show() {
    if (!cover_.show()) return;
    update();
}

void WeaponUpgradeFrame::hide() {
    cover_.hide();
    if (!skin_) return;
    // Called directly to drop the marker and its TIPS_HIDE listener along with the popup; the
    // argument is unused.
    onTipsHide({});
}

void WeaponUpgradeFrame::align() {
    cover_.align();
}

// Adds the icons that have no parent. playEffect() takes the lower two off the skin, so a later
// update() has to put them back.
void WeaponUpgradeFrame::placeIcons() {
    for (const auto* icon : {upIcon_.get(), leftIcon_.get(), rightIcon_.get()})
        if (icon && icon->skin && !icon->skin->parent()) skin_->addChild(icon->skin);
}

void WeaponUpgradeFrame::update() {
    const auto& tips = ItemTips::getInstance();
    drawing_ = tips ? tips->itemVO : nullptr;
    // No drawing and a drawing without a row both end as end(), so row_ becomes null in either
    // case and upgrade() refuses to act.
    auto found = drawing_ ? EquMakeTable::data.find(drawing_->tableId) : EquMakeTable::data.end();
    row_ = found != EquMakeTable::data.end() ? found->second.get() : nullptr;
    if (!row_) return;
    placeIcons();
    base_ = EquData::getEquVO(row_->equipId_1);
    // The player does not own the base weapon: a plain record of quality 1 lets the icon and
    // tooltip be drawn. upgrade() checks ownership by itself and does not rely on base_.
    if (!base_) {
        base_ = std::make_shared<EquVO>();
        base_->quality = 1;
        base_->tableId = row_->equipId_1;
    }
    const EquTableVO* baseKind = EquTable::getTableVO(row_->equipId_1);
    leftIcon_->setIcon(base_->quality, baseKind ? baseKind->icon : 0);
    // A drawing of the same result keeps the preview it made before.
    if (!preview_ || preview_->tableId != row_->equipId_2) {
        // The kind is changed on a copy, because base_ still has to describe the old weapon for
        // the left icon and its tooltip.
        preview_ = base_->copy();
        preview_->tableId = row_->equipId_2;
    }
    const EquTableVO* made = EquTable::getTableVO(row_->equipId_2);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        // The name is escaped before the colour markup is added, so characters such as < in it are
        // shown as text. An addNum of 7 appends "+7", and 0 appends nothing.
        std::string text = StringUtil::escapeHtml(made ? made->name : "");
        if (preview_->addNum != 0) text += "+" + std::to_string(preview_->addNum);
        name->setHtmlText(StringUtil::setColor(text, UiConfig::qualityHex(preview_->quality)));
    }
    upIcon_->setIcon(preview_->quality, made ? made->icon : 0);
    material_ = ItemData::getItemVO(row_->id);
    const ItemTableVO* material = ItemTable::getTableVO(row_->id);
    // Capped for display: with 5 needed, holding 12 shows "5/5" and holding 3 shows "3/5".
    const int held = std::min(ItemData::getItemNum(row_->id), row_->num);
    rightIcon_->setIcon(material ? material->quality : 0, material ? material->icon : 0,
                        std::to_string(held) + "/" + std::to_string(row_->num));
}

void WeaponUpgradeFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // A running effect blocks the close button too; onEffectFrame() closes the popup when the
    // effect ends.
    if (!object || effect_) return;
    const std::string& name = object->name();
    if (name == "closeBtn") return close();
    if (name == "upgradeBtn") return upgrade();
    if (name == UP.name) return showTips(preview_, object);
    if (name == LEFT.name) return showTips(base_, object);
    if (name == RIGHT.name) return showTips(material_, object);
}

void WeaponUpgradeFrame::showTips(const std::shared_ptr<rt::Object>& record,
                                  const std::shared_ptr<rt::DisplayObject>& at) {
    if (!record || !at) return;
    if (selected_) {
        // The clicked icon's x and y can be used as they are because marker and icons are children
        // of the same skin. Adding the marker last puts it on top.
        selected_->setX(at->x());
        selected_->setY(at->y());
        skin_->addChild(selected_);
        EventManager::addEventListener(TipsManager::TIPS_HIDE,
                                       rt::listener(this, &WeaponUpgradeFrame::onTipsHide));
    }
    const rt::Point corner = at->localToGlobal({0, 0});
    if (const auto& tips = ItemTips::getInstance())
        tips->show(record, static_cast<int>(corner.x / uiScale(true)),
                   static_cast<int>(corner.y / uiScale(false)), ItemTips::OTHER, true);
}

void WeaponUpgradeFrame::onTipsHide(const rt::Value&) {
    EventManager::removeEventListener(TipsManager::TIPS_HIDE,
                                      rt::listener(this, &WeaponUpgradeFrame::onTipsHide));
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
}

void WeaponUpgradeFrame::upgrade() {
    if (!row_ || !drawing_) return;
    // Both refusals come before BusyReply::begin(), so a refused click starts no request that
    // would have to be finished.
    if (ItemData::getItemNum(row_->id) < row_->num)
        return Message::show(LanguageConfig::getMsg(MSG_NO_MATERIAL));
    if (!EquData::checkEquHasOwned(row_->equipId_1))
        return Message::show(LanguageConfig::getMsg(MSG_NO_WEAPON));
    auto finish = BusyReply::begin(0);
    const int drawingId = drawing_->tableId;
    // The reply may arrive after the popup is gone, so the callback holds it weakly. Message and
    // statistics do not depend on it; closing and the effect do. shared_from_this() requires that
    // a shared_ptr owns the popup.
    auto self = std::static_pointer_cast<WeaponUpgradeFrame>(shared_from_this());
    ItemData::useItem(
        drawingId, 0,
        [weak = std::weak_ptr<WeaponUpgradeFrame>(self), finish, drawingId](const rt::Value& reply) {
            if (!finish()) return;
            auto popup = weak.lock();
            // Success is a numeric 0 in the first slot; a missing or non-numeric value counts as
            // failure.
            if (!reply[0].isNumber() || reply[0].toInt() != 0) {
                Message::show(LanguageConfig::getMsg(MSG_FAILED));
                if (popup) popup->close();
                return;
            }
            Message::show(LanguageConfig::getMsg(MSG_MADE));
            if (auto* statistics = QvConfig::dataStatistics.get())
                statistics->useItem(LanguageConfig::getMsg(MSG_USE), drawingId, 1);
            if (popup) popup->playEffect();
        });
}

// Removes the two ingredients and plays the effect over the result icon. If the effect or that
// icon's skin is missing, effect_ is reset and the popup closes without animation.
void WeaponUpgradeFrame::playEffect() {
    for (const auto* icon : {leftIcon_.get(), rightIcon_.get()})
        if (icon && icon->skin && icon->skin->parent()) icon->skin->parent()->removeChild(icon->skin.get());
    effect_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::strenEffect());
    if (!effect_ || !upIcon_->skin) {
        effect_ = nullptr;
        return close();
    }
    // With the upper icon at (-45, -150), the effect lands at (0, -105).
    effect_->setX(upIcon_->skin->x() + 45);
    effect_->setY(upIcon_->skin->y() + 45);
    skin_->addChild(effect_);
    effect_->gotoAndPlay(1);
    SoundManager::play(SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &WeaponUpgradeFrame::onEffectFrame));
}

void WeaponUpgradeFrame::onEffectFrame(const rt::Value&) {
    // Waits for the last frame: a clip of 20 frames returns here on frames 1 to 19 and is taken
    // down on frame 20.
    if (effect_ && effect_->currentFrame() < effect_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &WeaponUpgradeFrame::onEffectFrame));
    if (effect_) {
        effect_->stop();
        if (auto* owner = effect_->parent()) owner->removeChild(effect_.get());
    }
    // Cleared so that clicks work again when the popup is next shown.
    effect_ = nullptr;
    close();
}

void WeaponUpgradeFrame::close() {
    PopupLayer::hide(FrameClass::of<WeaponUpgradeFrame>());
}
