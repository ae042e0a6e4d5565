#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/popup/bag/SourcePopup.h"

class TouchList;

// The popup listing the dungeons that drop an item, each row with a go
// button into the dungeon screen; a dungeon not yet unlocked refuses. The
// item tips open it for an item whose table row names two or more sources,
// and the piece popup for the piece it shows.
class SourcePieceFrame : public SourcePopup {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.sourceMc";
    static constexpr std::string_view TILE = "tile_";
    static constexpr int LOCKED_MSG = 1182;

    explicit SourcePieceFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    // Shows the dungeons of pieceId; asked before the skin is in, it waits.
    void update(int pieceId);

    std::shared_ptr<TouchList> list;
    // The entries shown, the item row's own source objects.
    rt::Value data = rt::Value::array();

protected:
    void build() override;
    void draw(int pieceId) override;
    void onClick(const rt::Value& target) override;

private:
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void go(const rt::Value& entry);
};
