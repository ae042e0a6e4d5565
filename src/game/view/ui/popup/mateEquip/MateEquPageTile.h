#pragma once

#include <memory>
#include <vector>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class MateEquIcon;
// One page of a partner-equipment popup's list: the tile skin's cells
// "cell_0", "cell_1", ... each with an icon ("iconMc") and a name
// ("nameTxt"), filled from one page of the popup's data. A tap on a cell
// reports the cell, never its parts. Only the first tile stays on the list
// when the list is empty, with its cells hidden, so an empty list still
// shows its frame.
class MateEquPageTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
               const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) override;
    void update(const rt::Value& page) override;
    void clear() override;
    rt::Value data() const override { return page_; }

    // The entry in that cell of the page shown, null past its end.
    rt::Value entry(int index) const;
    int cellCount() const { return static_cast<int>(cells_.size()); }
    std::shared_ptr<rt::DisplayObjectContainer> cell(int index) const;
    std::shared_ptr<MateEquIcon> icon(int index) const;

protected:
    // Draws one filled cell; the cell is already visible.
    virtual void drawCell(int index, rt::DisplayObjectContainer& cell, const rt::Value& entry) = 0;

    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> cells_;
    std::vector<std::shared_ptr<MateEquIcon>> icons_;

private:
    void attach();

    rt::Value page_ = rt::Value::null();
};
