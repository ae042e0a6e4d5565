#pragma once

#include <memory>
#include <optional>

#include "runtime/display/Point.h"
#include "runtime/value/Value.h"

class NoticeBtn;

// The way home ("goHomeBtn"), for the tutorial guide: raised while the
// player is away from the own region, or in the guild station, the guild war
// or the boss scene; a tap sends the role home. It is not started with the
// other notices: the guide's question for the button's place runs its check.
class GoHome {
public:
    static constexpr int FUN_ID = 10700;

    static void check(const rt::Value& = rt::Value());
    // Where the button's face lies, in the UI's design units: its place in
    // the open notice panel, (0, 0) while the panel is closed, none when
    // there is no button to point at.
    static std::optional<rt::Point> getBtnPoint();

    static inline std::shared_ptr<NoticeBtn> btn;

private:
    static NoticeBtn& button();
    static void onClick(const rt::Value&);
};
