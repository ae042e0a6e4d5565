#include "game/view/ui/active/business/BusinessTile.h"

#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

void BusinessTile::setup(const std::shared_ptr<rt::DisplayObject>& s,
                         const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(s, parent);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s);
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(s)) area->setMouseEnabled(false);
    for (int n = 1; n <= ICON_ALL_NUM; ++n)
        icons_[n - 1] = std::make_unique<BusinessIcon>(
            holder ? holder->getChild<rt::DisplayObjectContainer>(std::string(ICON_NAME) + std::to_string(n))
                   : nullptr);
}

void BusinessTile::update(const rt::Value& page) {
    page_ = page;
    for (size_t i = 0; i < icons_.size(); ++i) {
        std::shared_ptr<SellerVO> goods;
        if (page.isArray() && i < page.size()) goods = page[i].native<SellerVO>();
        if (goods)
            icons_[i]->update(goods);
        else
            icons_[i]->hide();
    }
}

void BusinessTile::clear() {
    page_ = rt::Value::null();
    for (const auto& icon : icons_) icon->hide();
}

BusinessIcon* BusinessTile::getItemIcon(int n) {
    if (n < 1 || n > ICON_ALL_NUM) return nullptr;
    return icons_[n - 1].get();
}
