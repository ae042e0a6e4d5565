#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

class BaseRoleVO;
// A role's attributes as the friends window's role panel and the shake
// window's friend card write them on their skins: name, level, strength,
// team mate, school and guild (in its colour, the name escaped), and the
// camp's frame of "campMc".
class RoleAttrTexts {
public:
    static constexpr int MSG_LEVEL = 99999, MSG_NO_TEAMMATE = 191;
    static constexpr std::string_view GUILD_COLOR = "#66B3FF";

    static void draw(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const BaseRoleVO& role);
};
