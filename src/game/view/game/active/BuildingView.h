#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/task/TaskEventData.h"
#include "game/view/game/active/TouchView.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/text/TextFormat.h"

class BuildingVO;
// One building record drawn on its cell: the building art, a name label over
// the NPC stands, a floating top icon, the daily-task marker, and for the
// guild's guardian animals a ground shadow and crossed swords while they
// fight. Views are pooled by the building manager and shown again for other
// records through setupVO.
//
// A tap on a building opens what it stands for (onClickS) and is then
// announced on the hub with "buildingView_click_vo" (the record) and
// "TaskEventData_buildind_click" (its type), for every type; the task events
// and the mine popup listen for them.
//
// Hits: a building claims a tap on its own picture; a tap on a child alone
// (the top icon) only while mouseChildren is set, which the top icon sets in
// the public region. Elsewhere such a tap falls through to the ground and
// walks the player there.
class BuildingView : public TouchView {
public:
    static constexpr EventName CLICK_VO = "buildingView_click_vo";
    static constexpr EventName TASK_CLICK = TaskEventData::BUILDIND_CLICK;
    static constexpr std::string_view FORKSSP_URL = "ui3d/daoJian/";
    static constexpr int DAILY_TASK = 21002;
    static constexpr int TALK_TO_MASTER_TASK = 100102;

    struct Offset {
        int x = 0;
        int y = 0;
    };
    // The top icon's offset by building type; none for types not listed.
    static std::optional<Offset> TOP(int type);
    static rt::TextFormat TEXT_FORMAT();

    BuildingView();

    std::shared_ptr<BuildingVO> buildingVO;
    std::shared_ptr<Sprite3D> shadow3D;
    std::shared_ptr<Sprite3D> topIcon;
    std::shared_ptr<Sprite3D> npcNameSp;
    std::shared_ptr<Sprite3D> forksSp;
    std::shared_ptr<Sprite3D> taskIcon;

    void setupVO(const std::shared_ptr<BuildingVO>& vo);
    void showIcon();
    void playDailyTaskIcon();
    void setName(std::string_view text);
    void onClick() override;
    static void onClickS(const std::shared_ptr<BuildingVO>& vo);

    std::optional<double> depthKey() const override;
    bool onTopLayer() const override;
    bool interactive(const std::shared_ptr<InteractiveEvent>& event) override;

    int type() const;

private:
    static rt::TextField& nameField();
    static void tapBuilding(int type, const BuildingVO& vo);
    static void openWood();
    static void showWood();

    void showShadow();
    void showNameAndForks();
    void hideTaskIcon();
    void showTaskIcon();
};
