#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class BaseIcon;
class ItemTableVO;
class ItemVO;

namespace smithy {

// One candidate of the gem change tab over the part "icon_" + number: a gem
// of the chosen gem's level in another colour, greyed in the colour of
// quality 1 when the change into it is refused now.
class GemChangeIcon : public rt::Object {
public:
    static constexpr std::string_view ICON_NAME = "icon_";

    GemChangeIcon(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int number);
    ~GemChangeIcon() override;

    // oldItemId: the chosen gem, whose price and level the test uses.
    void update(const ItemTableVO* itemTableVO, int oldItemId);
    void hide();

    const ItemTableVO* itemTableVO = nullptr;
    std::shared_ptr<ItemVO> gemVO;
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    // Where the selection mark goes.
    std::shared_ptr<rt::DisplayObjectContainer> iconSkin() const;

private:
    std::unique_ptr<BaseIcon> icon_;
};

}  // namespace smithy
