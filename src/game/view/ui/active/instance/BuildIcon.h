#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class IconPic;
class InstanceTableVO;

// One instance's picture on its chapter page: the icon of its normal row in
// a touch area named "buildIconMc" + id, at the position the positions file
// gives, with the sword that marks the instance to pass next.
class BuildIcon : public rt::Object {
public:
    static constexpr std::string_view ICON_NAME = "buildIconMc";

    BuildIcon();

    void update(const std::shared_ptr<InstanceTableVO>& row);
    void showSword(bool on);
    void setDark(bool dark);

    const std::shared_ptr<InstanceTableVO>& instanceTableVO() const { return row_; }
    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    bool swordShown() const;

private:
    void placeSword();

    std::shared_ptr<InstanceTableVO> row_;
    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<IconPic> icon_;
    std::shared_ptr<rt::MovieClip> sword_;
};
