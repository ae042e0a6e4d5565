#pragma once

#include <memory>
#include <string>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class LeagueFightLogVO;
// One past guild war: the winner, the loser and the day it was fought.
class LeagueWarLogTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    // "2015-3-7": the day of a server second in the device's zone.
    static std::string dateText(double serverSeconds);

private:
    void write(const char* part, const std::string& text);

    std::shared_ptr<LeagueFightLogVO> vo;
    std::shared_ptr<rt::DisplayObjectContainer> row_;
};
