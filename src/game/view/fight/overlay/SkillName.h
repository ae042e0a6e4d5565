#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

// The banner that shows a skill's name picture over its user: the banner
// clip plays from its first frame while the picture grows from nothing to
// full size over five frame times. Made once per owner (a fight role, the
// role-creation preview) on the 2D parent given here and kept; it stays on
// the parent until the owner calls hide after its own delay.
class SkillName : public rt::Object {
public:
    static constexpr std::string_view ROLE_SKILL_NAME = "asset.ui.SkillNameMc";
    static constexpr int GROW_FRAME_TIMES = 5;

    explicit SkillName(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    // Moves the banner to (x, y), swaps its picture and restarts both the
    // clip and the growth, also when it is already shown.
    void show(const std::shared_ptr<rt::BitmapData>& bitmap, int x, int y);
    void hide();

    // Null when the skin library does not define the banner.
    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::Bitmap> image;
    int growTime = 0;

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
