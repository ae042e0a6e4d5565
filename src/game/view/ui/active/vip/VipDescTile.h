#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"

// One row of the VIP privileges list: up to two privileges, each an icon
// ("imgMc_0", "imgMc_1", at the frame of the privilege's place + 1) and its
// line ("txt_0", "txt_1"). An item is {idx: the privilege's place, info: its
// markup}.
class VipDescTile : public BaseUiTile {
public:
    // Field name to its line, "{0}" where the value goes.
    static const std::map<std::string, std::string, std::less<>>& DESC_STR();

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

private:
    void showHalf(int half, const rt::Value& item);
};
