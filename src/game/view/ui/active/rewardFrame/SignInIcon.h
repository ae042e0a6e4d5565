#pragma once

#include <memory>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DisplayObjectContainer.h"

class BaseIcon;
class SignInTableVO;

// One entry of the cumulative sign-in list: the first prize of its row and a
// flag that says whether the row is claimed, the goal or not reached yet.
class SignInIcon {
public:
    // Darkens a claimed entry: each colour becomes half its value plus 6.75.
    static inline const rt::ColorMatrixFilter CHANGE_BRIGHT{{
        0.5, 0,   0,   0, 6.75,  //
        0,   0.5, 0,   0, 6.75,  //
        0,   0,   0.5, 0, 6.75,  //
        0,   0,   0,   1, 0,     //
    }};
    static constexpr int FLAG_GOAL = 1;
    static constexpr int FLAG_CLAIMED = 2;
    static constexpr int FLAG_LATER = 3;

    struct State {
        int flag = FLAG_LATER;
        // The entry whose row the detail should show; lit takes the light.
        bool isTarget = false;
        bool lit = false;
        bool operator==(const State&) const = default;
    };
    // The look of a row at count cumulative against the goal count, with
    // the player's count and whether today's sign-in is still open.
    static State stateOf(int cumulative, int goal, int count, bool todayOpen);

    explicit SignInIcon(std::shared_ptr<rt::DisplayObjectContainer> entry);
    ~SignInIcon();

    // Draws row against the goal count; isTarget says whether the entry is
    // the one the detail should show, lit says whether it takes the light.
    void update(const std::shared_ptr<SignInTableVO>& row, int goal);
    void hide();
    int flag() const { return flag_; }

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<SignInTableVO> tableVO;
    bool isTarget = false;
    bool lit = false;

private:
    std::shared_ptr<BaseIcon> icon_;
    int flag_ = FLAG_LATER;
};
