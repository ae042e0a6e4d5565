/*
 * Shows the system menu and routes a tap on its buttons to another popup, the mailbox, the login
 * screen or the platform's user centre. Construction starts the skin load; onSkin then builds the
 * parts once, aligns them and shows the menu. Each later show puts the kept parts back on the host
 * and redraws the support numbers from the help table. Taps pass through buttonOf, which turns the
 * part hit into a button name, and onClick acts on that name.
 */
#include "game/view/ui/popup/systemFrame/SystemFrame.h"

#include <cmath>
#include <optional>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MailData.h"
#include "game/data/table/UiHelpTable.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/mailFrame/MailMainFrame.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/systemFrame/BugBackFrame.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr std::string_view CLOSE_BTN = "closeBtn";
constexpr std::string_view MAIL_BTN = "mailBtn";
constexpr std::string_view SET_BTN = "setBtn";
constexpr std::string_view BUG_BTN = "bugBtn";
constexpr std::string_view HELP_BTN = "helpBtn";
constexpr std::string_view BINDING_BTN = "bindingBtn";
constexpr std::string_view RETURN_BTN = "returnBtn";
constexpr std::string_view USER_CENTER_BTN = "userCenterBtn";
constexpr int MSG_NOT_OPEN = 99996;

// The names buttonOf can recognise. A new button needs an entry here as well as a branch in
// onClick, or its taps come back as an empty name.
constexpr std::string_view BUTTONS[] = {CLOSE_BTN, MAIL_BTN,    SET_BTN,    BUG_BTN,
                                        HELP_BTN,  BINDING_BTN, RETURN_BTN, USER_CENTER_BTN};

bool hasUserCenter() {
    // The platform pointer may be null, so it is tested before the call; without a platform there
    // is no user centre.
    return PlatformManager::platform && PlatformManager::platform->isShowUserCenter();
}

// The number a help row's text stands for. The rows hold digits only; a text
// that is not a whole number from 0 up (or too long to draw digit by digit)
// draws nothing rather than a wrong number.
std::optional<int64_t> helpNumber(int id) {
    // A missing table, row or text gives no number, just as unusable text does.
    if (!UiHelpTable::data) return std::nullopt;
    auto row = UiHelpTable::data->find(id);
    if (row == UiHelpTable::data->end() || !row->second || row->second->txt.empty()) return std::nullopt;
    const double n = rt::Value(row->second->txt).toNumber();
    // The upper bound is 2^53 - 1, up to which a double holds each whole number exactly, so the
    // cast below neither rounds nor overflows. A text of "4321" gives 4321, while "12.5" fails
    // because its floor is 12.
    if (!std::isfinite(n) || n < 0 || n != std::floor(n) || n > 9007199254740991.0) return std::nullopt;
    return static_cast<int64_t>(n);
}

}  // namespace

std::string SystemFrame::skinUrl() {
    return Config::ASSET_UI_URL + "system.skn";
}

SystemFrame::SystemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : parent(host) {
    bg = std::make_shared<rt::Sprite>();
    skinLoad_ =
        std::make_unique<PopupSkinLoad>(skinUrl(), SKIN_CLASS, [this](auto loaded) { onSkin(loaded); });
}

SystemFrame::~SystemFrame() {
    // The callback given to the loader uses a bare this, so the loader is dropped before the other
    // members.
    skinLoad_.reset();
    if (touch) touch->stop();
}

void SystemFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Without a skin the popup stays empty: no backdrop traps the player.
    if (!loaded) return;
    skin = std::move(loaded);
    buildParts();
    align();
    show();
}

// Must run once per skin, because it moves buttons relative to where the skin placed them. A
// second run would put the user centre on the return button's new place.
void SystemFrame::buildParts() {
    qqNum = makeNum("qqNumMc");
    phoneNum = makeNum("phoneNumMc");
    auto userCenterBtn = skin->getChildByName(USER_CENTER_BTN);
    auto bindingBtn = skin->getChildByName(BINDING_BTN);
    auto returnBtn = skin->getChildByName(RETURN_BTN);
    if (userCenterBtn) userCenterBtn->setVisible(hasUserCenter());
    if (bindingBtn) bindingBtn->setVisible(false);
    // The return button takes the hidden binding button's place and the user
    // centre the return button's; the order keeps the return button's old x.
    if (userCenterBtn && returnBtn) userCenterBtn->setX(returnBtn->x());
    // With binding at x 100 and return at 200, the user centre has just gone to 200 and return now
    // goes to 100. In the opposite order both would end at 100.
    if (returnBtn && bindingBtn) returnBtn->setX(bindingBtn->x());
    // The container itself takes no presses; its child parts still do.
    skin->setMouseEnabled(false);
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &SystemFrame::onClick));
}

std::shared_ptr<DigitalButting> SystemFrame::makeNum(std::string_view part) const {
    auto into = skin->getChild<rt::DisplayObjectContainer>(part);
    // DigitalButting gets a factory instead of finished clips, since the number of digits is not
    // known here. The scale is set only when the registry could create the clip; otherwise null is
    // returned.
    auto num = std::make_shared<DigitalButting>(into, false, [] {
        auto digit = rt::ClassRegistry::instance().create<rt::MovieClip>(NUM_CLASS);
        if (digit) {
            digit->setScaleX(NUM_SCALE);
            digit->setScaleY(NUM_SCALE);
        }
        return digit;
    });
    num->setupPos(0, 0, NUM_OFFSET, 0);
    return num;
}

void SystemFrame::show() {
    auto host = parent.lock();
    // The host is held weakly and the skin arrives late, so either may be absent. Past this check
    // touch exists too, because buildParts runs before onSkin calls show.
    if (!host || !skin) return;
    // The backdrop is added first so that it lies beneath the menu and does not cover its buttons.
    host->addChild(bg);
    host->addChild(skin);
    touch->start();
    setQqAndPhoneNum();
}

void SystemFrame::hide() {
    if (!skin) return;
    // Each part is removed only if it has a parent, so hiding a menu that is already off the stage
    // removes nothing.
    if (auto* owner = skin->parent()) owner->removeChild(skin.get());
    if (auto* owner = bg->parent()) owner->removeChild(bg.get());
    touch->stop();
}

void SystemFrame::align() {
    if (skin) {
        // The shift halves the stage size and drops an odd pixel, so a width of 961 gives x 480.
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    drawBackdrop();
}

void SystemFrame::drawBackdrop() {
    StageCover::draw(*bg);
}

void SystemFrame::setQqAndPhoneNum() {
    // The two numbers are independent: a bad row leaves its own display as it was and does not
    // stop the other.
    if (auto qq = helpNumber(QQ_HELP_ID)) updateQqNum(*qq);
    if (auto phone = helpNumber(PHONE_HELP_ID)) updatePhoneNum(*phone);
}

void SystemFrame::updateQqNum(int64_t num) {
    // Callable from outside before the skin is built, when there is no display to set yet.
    if (qqNum) qqNum->setNum(num);
}

void SystemFrame::updatePhoneNum(int64_t num) {
    if (phoneNum) phoneNum->setNum(num);
}

void SystemFrame::onClick(const rt::Value& target) {
    // An empty name, from a tap beside the buttons or on a hidden one, matches no branch below.
    const std::string_view name = buttonOf(target.native<rt::DisplayObject>().get());
    const auto& self = FrameClass::of<SystemFrame>();
    if (name == CLOSE_BTN) {
        PopupLayer::hide(self);
    } else if (name == MAIL_BTN) {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<MailMainFrame>());
        PopupLayer::hide(self);
        MailData::delRecvRight();
    } else if (name == SET_BTN) {
        PopupLayer::show(FrameClass::of<MusicFrame>());
        PopupLayer::hide(self);
    } else if (name == BUG_BTN) {
        PopupLayer::show(FrameClass::of<BugBackFrame>());
        PopupLayer::hide(self);
    } else if (name == HELP_BTN || name == BINDING_BTN) {
        // Help and binding share the "not open" message; buildParts keeps the binding button
        // hidden, so its name does not normally get here.
        Message::show(LanguageConfig::getMsg(MSG_NOT_OPEN));
    } else if (name == RETURN_BTN) {
        PopupLayer::hide(self);
        ViewManager::showMainLogin();
    } else if (name == USER_CENTER_BTN) {
        onUserCenter();
    }
}

void SystemFrame::onUserCenter() {
    PopupLayer::hide(FrameClass::of<SystemFrame>());
    // Asked again at the tap, because the button's visibility was settled when the parts were
    // built and the platform pointer must not be used while null.
    if (hasUserCenter()) PlatformManager::platform->userCenter();
}

// A tap on a button's label or face is a tap on the button; a hidden button
// takes none (the touch layer does not hit invisible parts anyway).
std::string_view SystemFrame::buttonOf(const rt::DisplayObject* object) const {
    // The climb goes from the innermost part outwards and stops at the skin, so the first listed
    // name wins. Only that button's own visible flag is tested, not its parents'.
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        for (std::string_view name : BUTTONS)
            if (at->name() == name) return at->visible() ? name : std::string_view{};
    }
    return {};
}
