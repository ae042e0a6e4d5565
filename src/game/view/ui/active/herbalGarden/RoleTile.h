#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"

// One friend of the garden's friends strip: name, portrait, intimacy level,
// the icon of what the player can do there now and the selection mark,
// which follows the uid so it survives the recycling of tiles.
class RoleTile : public BaseUiTile {
public:
    static inline int selectUid = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // entry is [uid, state code].
    void update(const rt::Value& entry) override;
    void clear() override;
    rt::Value data() const override { return uid_; }
    void selected();
    void unSelected();

private:
    std::shared_ptr<rt::DisplayObjectContainer> tile_;
    int uid_ = 0;
};
