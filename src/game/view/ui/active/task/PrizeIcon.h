#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class PrizeVO;
// A reward slot of the task window's detail panel: the prize's icon with
// its count, and on a tap its tip beside a selection marker that goes at
// the next press anywhere.
class PrizeIcon : public rt::Object {
public:
    PrizeIcon(std::shared_ptr<rt::DisplayObjectContainer> skin,
              std::shared_ptr<rt::DisplayObjectContainer> panel);
    ~PrizeIcon() override;

    std::shared_ptr<PrizeVO> prize;

    void update(const std::shared_ptr<PrizeVO>& value);
    void hide();
    void showTips();
    void addSelect();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<BaseIcon>& icon() const { return icon_; }

private:
    void onPress(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> panel_;
    std::shared_ptr<BaseIcon> icon_;
    std::shared_ptr<rt::DisplayObject> selected_;
};
