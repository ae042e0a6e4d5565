/*
 * Moves one buff icon through tweens and timers in which each step starts the next. play resets
 * the state and places the skin; startChange then runs two chains side by side, onOldShrunk to
 * onOldGone for the lower tier's icon and onGrown to onChanged for the new one. isChanging and
 * enableHide carry a hide request across the change: hide removes the skin at once when no change
 * runs, otherwise onChanged sees to it.
 */
#include "game/view/fight/buff/BuffIcon.h"

#include <cmath>
#include <string>

#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/table/BuffTable.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconPic.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

BuffIcon::BuffIcon() {
    Skin made = makeSkin();
    skin = made.skin;
    icon = made.icon;
}

BuffIcon::~BuffIcon() {
    cancelTimers();
}

BuffIcon::Skin BuffIcon::makeSkin() {
    Skin made;
    made.skin = rt::ClassRegistry::instance().create<rt::MovieClip>(CLASS_NAME);
    if (!made.skin) return made;
    made.skin->setMouseEnabled(false);
    made.skin->setMouseChildren(false);
    made.icon = std::make_shared<IconPic>();
    if (auto holder = made.skin->getChild<rt::DisplayObjectContainer>("iconMc")) holder->addChild(made.icon);
    return made;
}

int BuffIcon::frameMs(int frames) {
    // The division is done in double, so the fraction lasts to the end: at 60 frames a second 5
    // frames give 83 ms, where whole steps of 16 would give 80.
    return int(1000.0 / StageManager::frameRate * frames);
}

void BuffIcon::play(const BuffReportVO& record, const BuffTableVO& row, const FightRole& role) {
    enableHide = false;
    isChanging = false;
    cancelTimers();
    roleX = int(std::trunc(role.x));
    roleY = int(std::trunc(role.y));
    // A role at (200.7, 300) with scaleX 1 gets its icon at (140, 240); with another scaleX the x
    // is 260.
    offsetX = role.scaleX == 1 ? -OFFSET_X : OFFSET_X;
    auto layer = FightMain::fight2D;
    if (!skin || !layer) return;
    icon->update(row.icon);
    if (auto num = skin->getChild<rt::TextField>("numTxt")) {
        num->setText(record.layer > 1 ? std::to_string(record.layer) : std::string());
        UiConfig::setTextFont(*num);
    }
    // A tween still running on the skin would overwrite the values set below.
    QvTween::del(skin);
    skin->setX(roleX + offsetX);
    skin->setY(roleY + OFFSET_Y);
    skin->setScaleX(1);
    skin->setScaleY(1);
    skin->setAlpha(1);
    layer->addChild(skin);
    const auto& tiers = FightConfig::buffTableId();
    const auto lower = tiers.find(record.buffTableId);
    if (lower != tiers.end()) startChange(lower->second);
    if (record.type == BuffReportVO::TRIGGER) {
        // At 30 frames a second a change lasts 166 + 233 = 399 ms, so this timer can fire inside
        // it; hide then only records the request.
        selectTimer_ = rt::delay(SELECT_SHOW_MS, rt::listener([this] {
                                     selectTimer_ = 0;
                                     hide();
                                 }));
    }
}

// Needs the skin on a layer already, as the old icon is added to the same parent.
void BuffIcon::startChange(int lowerTierId) {
    isChanging = true;
    const int y = roleY + OFFSET_Y;
    if (!old_.skin) old_ = makeSkin();
    if (old_.skin) {
        auto row = BuffTable::getRow(lowerTierId);
        old_.icon->update(row ? row->icon : 0);
        if (auto num = old_.skin->getChild<rt::TextField>("numTxt")) num->setText("");
        old_.skin->setX(roleX + offsetX);
        old_.skin->setY(y);
        old_.skin->setScaleX(1);
        old_.skin->setScaleY(1);
        old_.skin->setAlpha(1);
        skin->parent()->addChild(old_.skin);
        QvTween::to(old_.skin, frameMs(GROW_FRAMES),
                    {{"y", roleY - 35}, {"alpha", 0.8}, {"scaleX", 0.8}, {"scaleY", 0.8}},
                    rt::listener(this, &BuffIcon::onOldShrunk));
    }
    skin->setScaleX(0.012);
    skin->setScaleY(0.012);
    skin->setAlpha(0);
    // For a roleY of 300 the new icon rises from 240 to 215 and settles at 240, while the old one
    // dips to 265 and fades out at 240.
    QvTween::to(skin, frameMs(GROW_FRAMES),
                {{"y", roleY - 85}, {"alpha", 0.8}, {"scaleX", 0.5}, {"scaleY", 0.5}},
                rt::listener(this, &BuffIcon::onGrown));
}

void BuffIcon::onOldShrunk(const rt::Value&) {
    QvTween::to(old_.skin, frameMs(SETTLE_FRAMES),
                {{"y", roleY + OFFSET_Y}, {"alpha", 0}, {"scaleX", 0.01}, {"scaleY", 0.01}},
                rt::listener(this, &BuffIcon::onOldGone));
}

void BuffIcon::onOldGone(const rt::Value&) {
    if (old_.skin && old_.skin->parent()) old_.skin->parent()->removeChild(old_.skin.get());
}

void BuffIcon::onGrown(const rt::Value&) {
    QvTween::to(skin, frameMs(SETTLE_FRAMES),
                {{"y", roleY + OFFSET_Y}, {"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}},
                rt::listener(this, &BuffIcon::onChanged));
}

void BuffIcon::onChanged(const rt::Value&) {
    isChanging = false;
    if (!enableHide) return;
    changeTimer_ = rt::delay(SELECT_SHOW_MS, rt::listener([this] {
                                 changeTimer_ = 0;
                                 removeSkin();
                             }));
}

void BuffIcon::hide() {
    enableHide = true;
    // After a change a pending removal is dropped, and as isChanging is false by then the skin
    // goes now instead of after the wait.
    if (changeTimer_) {
        rt::cancelDelay(changeTimer_);
        changeTimer_ = 0;
    }
    if (!isChanging) removeSkin();
}

void BuffIcon::removeSkin() {
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

void BuffIcon::cancelTimers() {
    if (selectTimer_) rt::cancelDelay(selectTimer_);
    if (changeTimer_) rt::cancelDelay(changeTimer_);
    selectTimer_ = changeTimer_ = 0;
}
