#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"

class EnergeVO;

// One activity task in the task list: its name, count against its target
// and the points it is worth, green once done; frame 2 while selected.
class BriskInfoTile : public BaseUiTile {
public:
    static constexpr const char* DONE_COLOR = "#1EFF00";

    // The task id of the selected row; 0 for none.
    static inline int selectId = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void select();
    void unselect();

    std::shared_ptr<EnergeVO> vo;

private:
    void draw();
};
