#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class InstanceTableVO;
// A row of the dungeon source list: the dungeon's picture and name, and a
// go button greyed while the dungeon is locked. Showing an entry writes its
// "canIn" into the entry itself, so the tap reads the state last shown.
class SourcePieceTile : public BaseUiTile {
public:
    ~SourcePieceTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    void setBtn(const InstanceTableVO* row);

private:
    void onIcon(const rt::Value& bitmap);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Bitmap> picture_;
    int pictureId_ = 0;
    std::string waiting_;
};
