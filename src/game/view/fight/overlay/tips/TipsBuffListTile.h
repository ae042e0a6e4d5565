#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"

class BuffReportVO;
struct BuffTableVO;
class IconPic;
// One row of a role tip's buff list: the buff's icon, its layer count when
// it is stacked, and its name, red for a debuff. The rows keep nothing for
// the list's look-ups (data gives null).
class TipsBuffListTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
               const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) override;
    // The item is a BuffReportVO.
    void update(const rt::Value& item) override;
    void clear() override;

    std::shared_ptr<BuffReportVO> buffReportVO;
    std::shared_ptr<BuffTableVO> buffTableVO;

private:
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<rt::TextField> numTxt_;
    std::shared_ptr<IconPic> icon_;
};
