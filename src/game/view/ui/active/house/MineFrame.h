#pragma once

#include <memory>

#include "game/data/table/tableVO/MineTableVO.h"
#include "game/data/vo/MineVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class Touch;

// One card of the mines window: the mine's place and level, its yield per
// minute, the silver yielded in this hold and the time left of the hold;
// its button gives the mine up.
class MineFrame : public rt::Object {
public:
    static constexpr int GIVE_UP_MSG = 813;

    explicit MineFrame(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~MineFrame() override;

    void update(std::shared_ptr<MineVO> mine);
    void show();
    void hide();
    // Silver yielded after heldSeconds of the hold: whole minutes only.
    static int yielded(const MineTableVO& row, double heldSeconds);

    std::shared_ptr<MineVO> mine;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onTime(const rt::Value&);
    void onClick(const rt::Value& target);
    void write(const char* part, const std::string& text);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<MineTableVO> row_;
    std::unique_ptr<BaseProgressBar> bar_;
    std::shared_ptr<Touch> touch_;
    bool timing_ = false;
};
