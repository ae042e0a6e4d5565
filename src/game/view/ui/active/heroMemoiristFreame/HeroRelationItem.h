#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

class IconBitmap;
class MateRelationTableVO;
// One fate of the memoir detail panel: with a partner, that partner's
// portrait and the fate's title in its quality colour; an attribute fate,
// the fate's own picture ("asset.ui.active.partner.aidAttr" + its number).
class HeroRelationItem {
public:
    static constexpr std::string_view RE_NAME = "re";
    static constexpr std::string_view AID_ATTR = "asset.ui.active.partner.aidAttr";

    explicit HeroRelationItem(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void update(const MateRelationTableVO* row);
    void show();
    void hide();

    const MateRelationTableVO* row() const { return row_; }
    const rt::DisplayObjectContainer* skin() const { return skin_.get(); }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<IconBitmap> portrait_;
    std::shared_ptr<rt::Bitmap> picture_;
    const MateRelationTableVO* row_ = nullptr;
};
