#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game/data/fight/FightInfo.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/taskEvent/StepLoader.h"

// The script pool of a scripted fight (doId 25): each Step's url names a
// fight file under "taskEvent/", one AMF3 list [fight start record, round
// report, ...] read with plain values only. Each is built into an automatic
// fight, kept in fightObj under its full path. A file that cannot be loaded
// or read is logged and left out.
class FightPool : public BaseTaskEventPool {
public:
    FightPool() : BaseTaskEventPool("fight_") {}

    std::unordered_map<std::string, std::shared_ptr<FightInfo>> fightObj;

    void loadContent() override;

    // The fight list in a fight file's bytes; null when it holds none.
    static rt::Value readFightFile(const rt::Value& bytes);

private:
    void onFight(const std::string& url, const rt::Value& bytes, std::function<void()> next);

    std::shared_ptr<StepLoader> steps_;
};
