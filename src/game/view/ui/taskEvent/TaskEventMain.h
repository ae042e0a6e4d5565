#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/TaskEventTableVO.h"
#include "game/view/ui/taskEvent/BaseTaskEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The runner of the scripted task events: it performs the rows the trigger
// engine has put in the pending list, one pass at a time.
//
// Seven actions play an event on screen (cartoons 3 and 32, caption 4,
// choice 5, drama chat 7, guide 14, scripted fight 25); only one of them
// plays at a time, and while one plays isBusy is true (isChat too during a
// drama chat). A row of such an action met while busy stays pending for a
// later pass. Every other action is done at once, busy or not: nothing (21),
// complete a task (22), open a screen (23), close the screen (28), wait for
// a task (29), walk to a spot (33), report a client step (100).
//
// Made once by the view manager when the login data is complete and kept
// for the process; setup at each world entry, stop and clear at each return
// to the login screens.
class TaskEventMain : public rt::Object {
public:
    using Row = std::shared_ptr<TaskEventTableVO>;

    static constexpr EventName OVER = "task_event_main_over";
    static constexpr EventName CHAT_OVER = "task_event_main_chat_over";
    static constexpr EventName BAG_TIDY = "task_event_main_bag_tidy";
    static constexpr EventName CLOSE_BUILDING_POPUP = "task_event_main_close_building_popup";
    static constexpr EventName DO_GO_HOME_AND_AUTO_RUN = "task_event_main_do_go_home_and_auto_run";
    // How long the loading screen of the walk's teleport runs.
    static constexpr double TELEPORT_LOADING_MS = 2000;
    static constexpr int REGION_WIDTH = 3072;
    static constexpr int REGION_HEIGHT = 2048;

    static inline std::shared_ptr<TaskEventMain> instance;
    // The layer the caption, chat, choice and guide players draw into, made
    // with the runner; it takes no taps itself.
    static inline std::shared_ptr<rt::Sprite> SPR;
    static inline bool isBusy = false;
    static inline bool isChat = false;

    TaskEventMain();

    std::shared_ptr<BaseTaskEvent> cartoon3D, dialogue, chat, choose, guide, fight;
    std::vector<Row> needDelList;

    void onLoadTaskEventAll();
    void setup();
    void stop();
    void clear();
    // The return a player calls when its run has ended.
    void back(const Row& followUp);

    // The own building type of a screen code of action 23 between 40000
    // and 49999; which screen the other codes open is ScreenRoute's.
    static std::optional<int> buildingTypeOf(int code);

    // Flags and listeners back to the start; for tests.
    static void reset();

private:
    void startHandle(const rt::Value& = {});
    // Performs one row; whether it was taken.
    bool doThing(const Row& row);
    bool startEvent(const Row& row, const std::shared_ptr<BaseTaskEvent>& player, bool chat);
    void openScreen(const Row& row);
    void waitForTask(int tableId);
    void walk(const Row& row);
    void walkNow(const Row& row);
    void teleport();

    void onNeedLoad(const rt::Value& row);
    void onDelEvent(const rt::Value& row);
    void onBagTidy(const rt::Value&);
    void onCloseBuildingPopup(const rt::Value&);
    void onBigProgressShow(const rt::Value&);
    void onBigProgressHide(const rt::Value&);
    void onGoHomeOver(const rt::Value&);
    void onMoveOver(const rt::Value& text);
    void onStageTouch(const rt::Value&);
    void stopWalkListening();

    static inline bool isHandling = false;
    Row walkRow_;
};
