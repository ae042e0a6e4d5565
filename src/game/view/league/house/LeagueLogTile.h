#pragma once

#include <memory>
#include <string>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class LeagueLogVO;
// One line of the guild log: how long ago, then what happened, with the
// players' names in their camp colours. An entry whose players are not
// known, or of a kind the log does not word, stays empty.
class LeagueLogTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    // The entry's text in markup, names escaped; empty when it has none.
    static std::string textOf(const LeagueLogVO& vo);

private:
    std::shared_ptr<rt::DisplayObjectContainer> box_;
};
