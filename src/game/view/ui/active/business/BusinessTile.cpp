/*
 * Fills a page's cells, unwrapping each array element to its SellerVO.
 */
#include "game/view/ui/active/business/BusinessTile.h"

void BusinessTile::update(const rt::Value& page) {
    fill(page, [](const rt::Value& goods) { return goods.native<SellerVO>(); });
}
