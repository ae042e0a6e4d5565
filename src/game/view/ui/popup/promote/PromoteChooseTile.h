#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class TouchBtn;

// One way of the get-stronger guide: its picture "imgMc" (frame k for way
// k), its name, its hint and the go button "gotoBtn", greyed while the way is
// closed to the player. The picture and texts let taps through, so a tap on
// the button names the button, whose parent is the tile clip "tile_" + n;
// the list answers it. Cached as a bitmap, so a scroll moves pictures.
class PromoteChooseTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // Shows a way record {"id", "name", "info"}.
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override { return data_; }

    const std::shared_ptr<TouchBtn>& gotoBtn() const { return gotoBtn_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> container_;
    std::shared_ptr<rt::MovieClip> imgMc_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::TextField> infoTxt_;
    std::shared_ptr<TouchBtn> gotoBtn_;
    rt::Value data_;
};
