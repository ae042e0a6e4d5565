#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BuffReportVO;
class Touch;
class TouchList;
// A small scrollable list of buffs inside a fight role's tip. Its height is
// the skin's hit area, the same for one buff as for many; buffs beyond the
// drawn tiles are reached by dragging the list.
//
// Owned by its tip, on which (the parent given here) it is shown.
class TipsBuffList : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.fightMc.tips.BuffList";
    static constexpr std::string_view TILE_NAME = "tile_";

    explicit TipsBuffList(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~TipsBuffList() override;

    void show(int x, int y, const std::vector<std::shared_ptr<BuffReportVO>>& records);
    void hide();

    std::shared_ptr<rt::Sprite> skin;
    std::shared_ptr<TouchList> list;
    double height = 0;

private:
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<Touch> touch_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};
