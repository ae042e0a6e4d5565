/*
 * Asks the player to confirm an inlay or a take-out, showing strength before and after. The
 * constructor builds, places and shows the popup; update must follow to supply the gem, the piece
 * and the server's figure, since confirm does nothing without them. OK passes the action on to the
 * bag and equipment data and then closes the popup, while cancel just closes it. hide detaches the
 * parts but keeps them, so show can add them again.
 */
#include "game/view/ui/active/smithy/inlayFrame/InlayGemFrame.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

constexpr int MSG_NOW = 980;
constexpr int MSG_UP = 981;
constexpr int MSG_INLAID = 982;
constexpr int MSG_DOWN = 983;
constexpr int MSG_TAKEN = 984;
constexpr std::string_view WHITE = "#FFFFFF";
constexpr std::string_view GREEN = "#1EFF2E";
constexpr std::string_view RED = "#ff0000";

// Joins a white label and a coloured value into one line of HTML, so the field must be set with
// setHtmlText.
std::string line(int label, std::string_view colour, const std::string& value) {
    return StringUtil::setColor(LanguageConfig::getMsg(label) + "：", WHITE) +
           StringUtil::setColor(value, colour);
}

}  // namespace

InlayGemFrame::InlayGemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    bg_ = std::make_shared<rt::Sprite>();
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(CLASS_NAME);
    if (skin_) {
        touch_ = std::make_shared<Touch>(skin_);
        touch_->addEventListener(Touch::CLICK, rt::listener(this, &InlayGemFrame::onClick));
    }
    align();
    show();
}

InlayGemFrame::~InlayGemFrame() {
    // The listener is bound to this object, so touch handling ends before the object goes.
    if (touch_) touch_->stop();
}

// The cover is added first and so lies beneath the popup. touch_ exists whenever skin_ does, which
// makes the one check enough for both.
void InlayGemFrame::show() {
    auto host = parent_.lock();
    if (!host || !skin_) return;
    host->addChild(bg_);
    host->addChild(skin_);
    touch_->start();
}

void InlayGemFrame::hide() {
    if (auto* owner = bg_->parent()) owner->removeChild(bg_.get());
    if (!skin_) return;
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
}

// Sets the skin's origin to the middle of the stage, halves rounded down, and redraws the cover
// for the present stage size.
void InlayGemFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_);
}

void InlayGemFrame::update(int iType, const std::shared_ptr<ItemVO>& itemVO,
                           const std::shared_ptr<EquVO>& data, const rt::Value& arr,
                           std::function<void()> callback) {
    iType_ = iType;
    gem_ = itemVO;
    piece_ = data;
    callback_ = std::move(callback);
    if (!skin_) return;
    // The present strength is the client's own figure, while the one after the change is the first
    // element of the server's reply. With 1200 now and 1350 after, an inlay shows "↑150" and 1350;
    // a take-out subtracts the other way round, so 1350 now and 1200 after show "↓150".
    const int now = PlayerData::score();
    const int after = arr[0].toInt();
    auto set = [&](std::string_view name, const std::string& html) {
        if (auto field = skin_->getChild<rt::TextField>(name)) field->setHtmlText(html);
    };
    set("attValueTxt1",
        StringUtil::setColor(LanguageConfig::getMsg(MSG_NOW) + "：" + std::to_string(now), WHITE));
    if (iType_ == INLAY) {
        set("attValueTxt2", line(MSG_UP, GREEN, "↑" + std::to_string(after - now)));
        set("attValueTxt3", line(MSG_INLAID, GREEN, std::to_string(after)));
    } else {
        set("attValueTxt2", line(MSG_DOWN, RED, "↓" + std::to_string(now - after)));
        set("attValueTxt3", line(MSG_TAKEN, RED, std::to_string(after)));
    }
}

void InlayGemFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    if (object->name() == "ok") {
        // Confirmed before hiding, while the gem and the piece are still at hand.
        confirm();
        PopupLayer::hide(FrameClass::of<InlayGemFrame>());
    } else if (object->name() == "cancel") {
        PopupLayer::hide(FrameClass::of<InlayGemFrame>());
    }
}

// The two branches mirror each other: the gem is the first argument of changeGoods for an inlay
// and the second for a take-out.
void InlayGemFrame::confirm() {
    if (!gem_ || !piece_) return;
    if (iType_ == INLAY) {
        BagData::changeGoods(gem_, nullptr);
        EquData::inlay(gem_->tableId, piece_->serverId);
        // Runs right after the inlay call without waiting for a result. The take-out branch never
        // calls it, so a callback passed for a take-out has no effect.
        if (callback_) callback_();
    } else {
        BagData::changeGoods(nullptr, gem_);
        EquData::unGem(gem_->tableId, piece_->serverId);
    }
}

}  // namespace smithy
