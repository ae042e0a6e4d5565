#pragma once

#include <memory>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueMemberVO;
class Touch;
class TouchList;
// The applications panel over the guild hall: a copy of the waiting
// applications, taken when it opens and strongest first, one of them
// selected, granted or refused. A row leaves when its applicant was dealt
// with or withdrew; the panel closes with its last row.
class LeagueHouseRatifyFrame : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueMc.houseMc.RatifyListMc";
    static constexpr int REFUSED_MSG = 467, WITHDRAWN_MSG = 468, GONE_REFUSE_MSG = 469, AT_WAR_MSG = 470,
                         FULL_MSG = 471, GRANTED_MSG = 472, NO_RIGHT_MSG = 473, GONE_MSG = 474,
                         NOT_MEMBER_MSG = 475, DEALT_MSG = 1238;

    explicit LeagueHouseRatifyFrame(std::shared_ptr<rt::DisplayObjectContainer> host);
    ~LeagueHouseRatifyFrame() override;

    void show();
    void hide();
    void align();
    void agree();
    void ignore();

    bool isShowing() const { return showing_; }
    const std::vector<std::shared_ptr<LeagueMemberVO>>& rows() const { return rows_; }
    const std::shared_ptr<LeagueMemberVO>& selectedVO() const { return selected_; }

private:
    void onClick(const rt::Value& target);
    void redraw();
    void selectFirst();
    void select(int row);
    void removeRow(const std::shared_ptr<LeagueMemberVO>& vo);

    std::weak_ptr<rt::DisplayObjectContainer> host_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::vector<std::shared_ptr<LeagueMemberVO>> rows_;
    std::shared_ptr<LeagueMemberVO> selected_;
    bool showing_ = false;
};
