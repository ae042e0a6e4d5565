/*
 * Looks up the shop entry for each item id of a page, with null for unknown ids.
 */
#include "game/view/league/shop/LeagueShopTile.h"

#include "game/data/league/LeagueShopData.h"

void LeagueShopTile::update(const rt::Value& page) {
    fill(page, [](const rt::Value& id) {
        const auto found = LeagueShopData::leagueShopKey.find(id.toInt());
        return found != LeagueShopData::leagueShopKey.end() ? found->second : nullptr;
    });
}
