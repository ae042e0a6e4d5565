#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

class BaseIcon;
// One gift slot of the gift popup: the gift item's icon with the number
// held (0 too), its name in its quality colour and the intimacy one gift
// adds (the item row's num_1). Only slot 1 is ever used; any other hides.
class Gift {
public:
    static constexpr int MSG_INTIMACY = 758;

    Gift(std::shared_ptr<rt::DisplayObjectContainer> skin, int index);
    ~Gift();

    void update(int tableId);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void setText(std::string_view name, const std::string& text, bool html);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<BaseIcon> icon_;
    int index_;
};
