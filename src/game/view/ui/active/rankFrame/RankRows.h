#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

// The rows of a rank panel: the vertical list laid in the panel skin's
// "rankFrame", scrolled by a drag anywhere on the skin. The panel goes into
// the rank window under its help button, so the button's glow stays on top.
class RankRows : public rt::Object {
public:
    RankRows(std::shared_ptr<rt::DisplayObjectContainer> skin, const TouchList::TileClass& tile);
    ~RankRows() override;

    // One row a model; a missing list or a null model draws no row.
    template <typename Vo>
    int update(const std::optional<std::vector<std::shared_ptr<Vo>>>& ranks) {
        rt::Value rows = rt::Value::array();
        if (ranks)
            for (const auto& vo : *ranks)
                if (vo) rows.push(rt::Value(vo));
        if (list_) list_->update(rows);
        return static_cast<int>(rows.size());
    }
    void show(rt::DisplayObjectContainer& window);
    // A text of the panel's own line, as html in the game's font.
    static void setText(rt::DisplayObjectContainer& skin, std::string_view name, const std::string& html);
    void hide();

    const std::shared_ptr<TouchList>& list() const { return list_; }
    Touch& touch() const { return *touch_; }

private:
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
};
