#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

class BaseIcon;
class MakeDrugTableVO;

namespace pharmacy {

// One recipe of the pharmacy's pages: the drug's picture and name in its
// quality's colours when learned, greyed in the plainest quality when not.
// Its children take no touches, so a tap reports the icon skin.
class Icon {
public:
    explicit Icon(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~Icon();

    void update(const std::shared_ptr<MakeDrugTableVO>& row);
    void hide();
    void addSelect(const std::shared_ptr<rt::DisplayObject>& select);

    std::shared_ptr<MakeDrugTableVO> makeDrugTableVO;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<BaseIcon> icon_;
};

}  // namespace pharmacy
