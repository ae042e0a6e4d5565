#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseIcon;
class SkillByVO;
class SkillMagicVO;
class SkillVO;
// The one icon that draws any of the player's three kinds of skill record
// (SkillVO, SkillByVO, SkillMagicVO): the name in its quality colour, the
// level, the quality frame and picture and, for a martial skill that sits in
// the skill set, the die face of its seat. The style tab's list, the passive
// and inner-power grid and the seat popup draw with it, each on a skin of
// "asset.ui.active.skill.IconMc" (parts "iconMc", "nameTxt", "lvMc",
// "stateMc" with its "diceMc", and "selectedMc" for a screen's highlight).
//
// The icon holds its skin and the record it shows; its skin takes taps as a
// whole. A record whose row has not come draws an empty name and picture.
class BaseSkillIcon : public BaseUiTile {
public:
    // Where the picture sits in the icon, and the part of it a tap counts on.
    static constexpr int SKILL_ICON_X = 10;
    static constexpr int SKILL_ICON_Y = 33;
    static constexpr int SKILL_ICON_SIZE_WIDTH = 110;
    static constexpr int SKILL_ICON_SIZE_HEIGHT = 125;

    BaseSkillIcon();
    ~BaseSkillIcon() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // A native SkillVO, SkillByVO or SkillMagicVO; anything else draws nothing.
    void update(const rt::Value& record) override;
    void clear() override;
    rt::Value data() const override { return data_; }

protected:
    void style(const SkillVO& vo);
    void by(const SkillByVO& vo);
    void magic(const SkillMagicVO& vo);

private:
    void draw(const std::string& name, int quality, int icon, int lv);
    void putBack();

    std::unique_ptr<BaseIcon> icon_;
    std::shared_ptr<rt::MovieClip> stateMc_;
    rt::Value data_ = rt::Value::null();
};
