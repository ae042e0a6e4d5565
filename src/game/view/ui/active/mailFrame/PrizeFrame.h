#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DragList;
class TouchList;
namespace mail {

// A letter's attachments in the reading view. A tapped one shows its tip
// beside a selection mark, which goes when that tip closes: the item tips
// for equipment and items, the small tip for everything else.
class PrizeFrame : public rt::Object {
public:
    static constexpr int EQUIPMENT = 2, ITEM = 3, PARTNER = 4;

    explicit PrizeFrame(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~PrizeFrame() override;

    void show(const std::vector<std::shared_ptr<PrizeVO>>& prizes);
    void hide();
    void addSelect(int tileId);

    const std::shared_ptr<TouchList>& list() const { return list_; }
    bool isSelectShown() const;

private:
    void onClick(const rt::Value& target);
    void onTipsHide(const rt::Value&);
    void waitTips(bool on);
    void showTips(const std::shared_ptr<PrizeVO>& prize, double x, double y);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
    std::shared_ptr<rt::DisplayObject> selected_;
    bool waiting_ = false;
};

}  // namespace mail
