#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/popup/bag/SourcePopup.h"

class BaseIcon;

// The popup for an item made from a piece: the item, its piece, and the way
// on to the dungeons that drop the piece. The item tips open it for an item
// whose table row names one source.
class SourceItemFrame : public SourcePopup {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.sourceMc1";
    static constexpr int IN_GAME_MSG = 1181;

    explicit SourceItemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SourceItemFrame() override;

    // Shows where itemId comes from; asked before the skin is in, it waits.
    void update(int itemId);

    int pieceItemId = 0;

protected:
    void build() override;
    void draw(int itemId) override;
    void onClick(const rt::Value& target) override;

private:
    std::unique_ptr<BaseIcon> itemIcon_;
    std::unique_ptr<BaseIcon> pieceIcon_;
};
