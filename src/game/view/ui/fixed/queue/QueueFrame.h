#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/view/ui/fixed/queue/QueueSlidePanel.h"
#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"
#include "runtime/display/DisplayFwd.h"

// The queue panel: one row for the skill queue and one for each open building
// queue, each counting down with a bar. A tap on a blocked row offers to
// finish its queue at once for ingots or the finishing item; a tap on a free
// row opens the screen where the queue is used.
//
// Rows are the skin's parts "skillQueueMc" and "buildingQueueMc_N"; a queue
// whose part the skin lacks has no row and is skipped. Bars are made when a
// row first counts, so a later state with more queues than at build time
// still finds one for every row. The ingots are not taken here: the queues
// change when the server's next state arrives.
class QueueFrame : public QueueSlidePanel {
public:
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HIDE = "hide";
    static constexpr EventName UP_BTN_BEGIN = BaseMyBuildingPopupPage::UP_BTN_BEGIN;
    static constexpr std::string_view SKILL_ROW = "skillQueueMc";
    static constexpr std::string_view BUILDING_ROW = "buildingQueueMc_";
    static constexpr int BUILDING_ITEM = 124001;
    static constexpr int SKILL_ITEM = 125001;
    static constexpr double BAR_SCALE = 28800;
    static constexpr int MSG_SPEND = 428;
    static constexpr int MSG_BUILDING_CD = 1102;
    static constexpr int MSG_SKILL_CD = 1103;
    static constexpr int MSG_NO_RMB = 99995;
    static constexpr int MSG_RECHARGE = 430;
    static constexpr double DRAG_IN = 50;

    // The don't-ask answers of the two kinds, for the process.
    static inline bool isNotPromptBuild = false;
    static inline bool isNotPromptSkill = false;

    QueueFrame();
    ~QueueFrame() override;

    void setup(std::shared_ptr<rt::DisplayObjectContainer> skin, rt::DisplayObjectContainer& parent) override;

    // The row of building queue i, or null when the skin has none.
    std::shared_ptr<rt::MovieClip> buildingRow(size_t i) const;
    std::shared_ptr<rt::MovieClip> skillRow() const { return skillRow_; }
    // Ingots to finish building queue i or the skill queue now, by the
    // client's estimate.
    static int buildingPrice(size_t i);
    static int skillPrice();

protected:
    void listenData(bool on) override;
    void refresh() override;

private:
    void onUpdate(const rt::Value& = rt::Value());
    void tick(const rt::Value& = rt::Value());
    void tickSkill();
    void tickBuilding(size_t i);
    void onUpBtnBegin(const rt::Value&);
    void onClick(const rt::Value& target);
    void onMoveBegin(const rt::Value&);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void clickBuilding(size_t i);
    void clickSkill();
    void askPay(bool building, size_t i, int price);
    void pay(bool building, size_t i, int price, bool ok, bool notPrompt);
    BaseProgressBar& barOf(size_t i);
    // Puts a counting row's bar on its inner bar clip; false when the row
    // has none.
    bool setupBar(rt::MovieClip& row, BaseProgressBar& bar, int barFrame);
    static void setTime(rt::MovieClip& row, double r, std::string_view color);

    std::shared_ptr<rt::MovieClip> skillRow_;
    std::vector<std::shared_ptr<rt::MovieClip>> buildingRows_;
    BaseProgressBar skillBar_;
    std::vector<std::unique_ptr<BaseProgressBar>> bars_;
    double startX_ = 0;
};
