#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueMemberVO;
class Touch;
// The popup of another member, on the tips layer at the tap: look, chat,
// appoint (through the position choice beside it) and remove. Appointing and
// removing are greyed for a member of the same or a higher position; both
// are refused while a guild war runs. A touch anywhere else hides it.
class LeagueMemPopup : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueMc.houseMc.MemPopupMc";
    static constexpr const char* POS_SKIN_CLASS = "asset.ui.active.leagueMc.houseMc.PosPopupMc";
    static constexpr int MOVE_MS = 300;
    static constexpr int AT_WAR_APPOINT_MSG = 485, NO_APPOINT_RIGHT_MSG = 486, ALREADY_MEMBER_MSG = 487,
                         NO_RIGHT_MSG = 460, ASK_LEADER_MSG = 488, ASK_DEMOTE_MSG = 489, APPOINTED_MSG = 490,
                         ALREADY_MSG = 491, ALREADY_END_MSG = 492, ASK_SWAP_MSG = 493, ASK_SWAP_END_MSG = 494,
                         MEMBER_LV_MSG = 495, LEVEL_MSG = 99999;
    static constexpr int AT_WAR_KICK_MSG = 496, NO_KICK_RIGHT_MSG = 497, ASK_KICK_MSG = 498,
                         ASK_KICK_RANKED_MSG = 499, ASK_KICK_RANKED_END_MSG = 500, KICKED_MSG = 501,
                         NO_KICK_MSG = 502, LEFT_MSG = 503;

    // The member level a position needs, to word a refusal; 0 for none.
    static int memLvOf(int position);

    LeagueMemPopup();
    ~LeagueMemPopup() override;

    void show(const std::shared_ptr<LeagueMemberVO>& vo, double x, double y);
    void hide();

    bool isShowing() const;
    bool isPosShowing() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& posSkin() const { return posSkin_; }
    bool isGreyed(const char* button) const;

    // Appoints the shown member to position n, asking first where it must.
    void appointTo(int n);

private:
    void onClick(const rt::Value& target);
    void onStageTouch(const rt::Value& event);
    void appoint();
    void showPos();
    void choose(int n, const char* button);
    void kickOut();
    void listen(bool on);
    void grey(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const char* button, bool greyed);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> posSkin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<Touch> posTouch_;
    std::shared_ptr<LeagueMemberVO> vo_;
    bool listening_ = false;
};
