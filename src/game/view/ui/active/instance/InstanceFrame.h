#pragma once

#include <memory>

#include "runtime/value/Value.h"

#include "game/view/ui/active/StandInFrame.h"

// The dungeon chapters.
// stand-in: subsystem 18 (PvP and activities)
class InstanceFrame : public StandInFrame {
public:
    explicit InstanceFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "InstanceFrame") {}

    // The chapter of a dungeon, and its detail popup for a source entry
    // {"id", "type"}; kept until the chapter screens read them.
    void gotoPage(int dungeonId) { pageDungeonId = dungeonId; }
    void showDungeonsInfoFrame(const rt::Value& entry) { infoEntry = entry; }
    int pageDungeonId = 0;
    rt::Value infoEntry;
};
