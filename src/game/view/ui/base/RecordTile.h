#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/ui/list/BaseUiTile.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "runtime/value/Value.h"

// A list tile that shows one record, a shared Vo the list hands over as a
// native value. The tile's clip is its row, cast to Row once in setup (a
// skin of another kind leaves the row null, and the tile draws nothing);
// the row is tapped as a whole, so the list reads the row's index from its
// name. The tile's data is the record, null while it shows none.
//
//     class MailTile : public RecordTile<MailVO> {
//     public:
//         MailTile() : RecordTile({.stopped = true}) {}
//         void update(const rt::Value& item) override {
//             vo_ = item.native<MailVO>();
//             if (!row_ || !vo_) return clear();
//             showRow();
//             write("titleTxt", vo_->title);
//         }
//         void clear() override { vo_.reset(); removeRow(); }
//     };
template <class Vo, class Row = rt::MovieClip>
class RecordTile : public BaseUiTile {
public:
    // How the row is kept: drawn into a bitmap once it is drawn (rows that
    // scroll by the dozen), stopped on its first frame until update picks one.
    struct Look {
        bool cached = false;
        bool stopped = false;
    };

    void setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
               const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) override {
        BaseUiTile::setup(tileSkin, listSkin);
        row_ = std::dynamic_pointer_cast<Row>(tileSkin);
        if (!row_) return;
        row_->setMouseChildren(false);
        if (look_.cached) row_->setCacheAsBitmap(true);
        if constexpr (std::is_base_of_v<rt::MovieClip, Row>)
            if (look_.stopped) row_->stop();
    }

    rt::Value data() const override { return vo_ ? rt::Value(vo_) : rt::Value::null(); }

protected:
    explicit RecordTile(Look look = {}) : look_(look) {}

    // Back on the list skin, which a clear may have taken it off, and shown.
    void showRow() {
        if (parent && !row_->parent()) parent->addChild(row_);
        row_->setVisible(true);
    }
    // Off the list skin: a list that reaches fewer records leaves no row.
    void removeRow() {
        if (row_ && row_->parent()) row_->parent()->removeChild(row_.get());
    }
    void hideRow() {
        if (row_) row_->setVisible(false);
    }

    // A text part of the row as plain text in the game's font, so a
    // player's or a guild's name never becomes markup; the field, or null
    // when the row lacks it.
    std::shared_ptr<rt::TextField> write(std::string_view part, const std::string& text) const {
        auto field = row_->template getChild<rt::TextField>(part);
        if (!field) return nullptr;
        field->setText(text);
        UiConfig::setTextFont(*field);
        return field;
    }

    std::shared_ptr<Vo> vo_;
    std::shared_ptr<Row> row_;

private:
    Look look_;
};
