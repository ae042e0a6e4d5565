#pragma once

#include <memory>
#include <string_view>

#include "game/data/table/tableVO/BuffTableVO.h"
#include "game/data/vo/fightReport/BuffReportVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"

class FightRole;
class IconPic;

// The icon a buff pops up beside its role on the fight's 2D layer, 60 px
// on the side the role faces away from and 60 px above its position, with
// the stack count when it is above 1. A select record shows it for 300 ms.
// A buff of a higher tier first plays the change: the lower tier's icon
// drops and fades while this one grows from a speck, over 12 frame times;
// a hide asked meanwhile comes 300 ms after the change.
//
// Owned by its Buff; the skin is the fight skin's class, and without it
// the icon shows nothing.
class BuffIcon : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.fghtMc.BuffIcon";
    static constexpr int OFFSET_X = 60;
    static constexpr int OFFSET_Y = -60;
    static constexpr int SELECT_SHOW_MS = 300;
    static constexpr int GROW_FRAMES = 5;
    static constexpr int SETTLE_FRAMES = 7;

    BuffIcon();
    ~BuffIcon() override;

    void play(const BuffReportVO& record, const BuffTableVO& row, const FightRole& role);
    void hide();

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<IconPic> icon;
    bool isChanging = false;
    bool enableHide = false;

private:
    struct Skin {
        std::shared_ptr<rt::MovieClip> skin;
        std::shared_ptr<IconPic> icon;
    };
    static Skin makeSkin();
    static int frameMs(int frames);

    void startChange(int lowerTierId);
    void onGrown(const rt::Value&);
    void onChanged(const rt::Value&);
    void onOldShrunk(const rt::Value&);
    void onOldGone(const rt::Value&);
    void cancelTimers();
    void removeSkin();

    Skin old_;
    int roleX = 0;
    int roleY = 0;
    int offsetX = -OFFSET_X;
    rt::RunLoop::Id selectTimer_ = 0;
    rt::RunLoop::Id changeTimer_ = 0;
};
