#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"

class BaseIcon;
class LeagueShopVO;

// One goods of a guild shop page: the item's picture with its fragment mark,
// its name in its quality's colour, and the time flag of a sale that ends.
// Its children take no touches, so a tap reports the icon skin.
class LeagueShopIcon {
public:
    explicit LeagueShopIcon(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~LeagueShopIcon();

    void update(const std::shared_ptr<LeagueShopVO>& vo);
    void hide();
    // Puts the highlight over the icon's picture and plays it.
    void addSelect(const std::shared_ptr<rt::DisplayObject>& select);

    std::shared_ptr<LeagueShopVO> leagueShopVO;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<BaseIcon> icon_;
};
