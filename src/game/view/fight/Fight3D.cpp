/*
 * Builds the layer tree of the fight scene once, then picks and stretches its background, sorts
 * roles onto their lines and shakes everything by moving x. show() chooses the background from
 * FightData::fightInfo and registers for SHAKE; hide() ends the registration and takes the scene
 * off its parent. A shake runs on ENTER_FRAME, and shakeLeft_ tells both how many steps remain and
 * whether the frame listener is registered.
 */
#include "game/view/fight/Fight3D.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/data/map/RegData.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/display/Event.h"

Fight3D::Fight3D() {
    name = "fight3D";
    mouseChildren = true;
    bg = std::make_shared<Sprite3D>();
    addChild(bg);
    for (auto* layer : {&parent3D1, &parent3D2, &parent3D3, &parent3D4, &parent3D5}) {
        *layer = std::make_shared<Sprite3D>();
        addChild(*layer);
    }
    // Roles are touchable; effects and fires are not.
    parent3D1->mouseChildren = true;
    parent3D2->mouseChildren = true;
    parent3D3->mouseChildren = true;
}

Fight3D::~Fight3D() {
    stopShake();
    EventManager::removeEventListener(SHAKE, rt::listener(this, &Fight3D::onShake));
}

const std::map<int, int>& Fight3D::wildBg() {
    static const std::map<int, int> table = {{0, 2}, {1, 9}, {2, 21}, {3, 10}, {4, 18}, {5, 2}, {6, 24}};
    return table;
}

// A nonzero id is returned as it is. With no current region or no role owning it, the sect counts
// as 0, which gives background 2.
int Fight3D::getBg(int bg) {
    if (bg != 0) return bg;
    auto reg = RegData::getCurrentReg();
    const int gangId = reg && reg->baseRoleVO ? reg->baseRoleVO->gangId : 0;
    auto found = wildBg().find(gangId);
    // A sect without a background of its own fights on the first one's.
    return found != wildBg().end() ? found->second : wildBg().at(0);
}

std::string Fight3D::bgUrl(int bg) {
    return "fight/fight_bg_" + std::to_string(bg) + ".xml";
}

void Fight3D::show() {
    shown_ = true;
    const int number = FightData::fightInfo ? getBg(FightData::fightInfo->fightBg) : getBg(0);
    bg->setupUrl(Config::ASSET_URL + bgUrl(number));
    align();
    EventManager::addEventListener(SHAKE, rt::listener(this, &Fight3D::onShake));
}

void Fight3D::hide() {
    shown_ = false;
    stopShake();
    // stopShake() leaves x where the last step put it, so a scene closed in mid-shake would reopen
    // off centre without this.
    x = 0;
    EventManager::removeEventListener(SHAKE, rt::listener(this, &Fight3D::onShake));
    if (Sprite3D* owner = parent()) owner->removeChild(this);
}

void Fight3D::align() {
    bg->scaleX = static_cast<double>(StageManager::width) / Config::BG_3D_WIDHT;
    bg->scaleY = static_cast<double>(StageManager::height) / Config::BG_3D_HEIGHT;
}

void Fight3D::addRole(FightRole& role) {
    const int seat = role.fightRoleBaseVo ? role.fightRoleBaseVo->seat : 0;
    if (seat < 1 || seat > 9) return;
    Sprite3D& layer = seat <= 3 ? *parent3D1 : seat <= 6 ? *parent3D2 : *parent3D3;
    auto self = std::static_pointer_cast<DisplayObject3D>(role.weak_from_this().lock());
    if (self) layer.addChild(self);
}

// The first step is at once, to the right; then one step a frame, back and
// forth; the frame after the last puts the scene back.
void Fight3D::onShake(const rt::Value& steps) {
    const int n = steps.toInt();
    if (n <= 0) return;
    x = SHAKE_STEP;
    shakeDir_ = -1;
    // A count of 0 or more means the frame listener is already registered; a second shake then
    // only restarts the count.
    const bool listening = shakeLeft_ >= 0;
    shakeLeft_ = n - 1;
    if (!listening)
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight3D::onEnterFrame));
}

void Fight3D::onEnterFrame(const rt::Value&) {
    if (shakeLeft_ <= 0) {
        stopShake();
        x = 0;
        return;
    }
    // For five steps x goes 5 (set in onShake), 0, 5, 0, 5, and the next frame sets it to 0.
    x += SHAKE_STEP * shakeDir_;
    shakeDir_ = -shakeDir_;
    --shakeLeft_;
}

void Fight3D::stopShake() {
    if (shakeLeft_ < 0) return;
    shakeLeft_ = -1;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Fight3D::onEnterFrame));
}
