#include "game/view/league/shop/LeagueShopTile.h"

#include <string>

#include "game/data/league/LeagueShopData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

void LeagueShopTile::setup(const std::shared_ptr<rt::DisplayObject>& s,
                           const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    BaseUiTile::setup(s, parent);
    // The page takes no touches of its own: its icons do.
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(s)) area->setMouseEnabled(false);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s);
    for (int n = 1; n <= ICON_ALL_NUM; ++n)
        icons_[n - 1] = std::make_unique<LeagueShopIcon>(
            holder ? holder->getChild<rt::DisplayObjectContainer>(std::string(ICON_NAME) + std::to_string(n))
                   : nullptr);
}

void LeagueShopTile::update(const rt::Value& page) {
    page_ = page;
    for (size_t i = 0; i < icons_.size(); ++i) {
        std::shared_ptr<LeagueShopVO> vo;
        if (i < page.size()) {
            const auto found = LeagueShopData::leagueShopKey.find(page[i].toInt());
            if (found != LeagueShopData::leagueShopKey.end()) vo = found->second;
        }
        if (vo)
            icons_[i]->update(vo);
        else
            icons_[i]->hide();
    }
}

void LeagueShopTile::clear() {
    page_ = rt::Value::null();
    for (const auto& icon : icons_) icon->hide();
}

LeagueShopIcon* LeagueShopTile::getItemIcon(int n) {
    if (n < 1 || n > ICON_ALL_NUM) return nullptr;
    return icons_[n - 1].get();
}
