/*
 * Draws one task row from the id the list hands over. update() resolves the id to a task and
 * either draws it or clears the tile; select() and unselect() change the selection id shared by
 * all tiles and redraw only their own row. A caller that moves the selection therefore has to
 * unselect the old tile itself.
 */
#include "game/view/ui/active/briskInfoFrame/BriskInfoTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/energe/EnergeData.h"
#include "game/data/table/energe/EnergeTaskTable.h"
#include "game/data/table/tableVO/EnergeTaskTableVO.h"
#include "game/data/vo/EnergeVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

void write(const std::shared_ptr<rt::DisplayObjectContainer>& skin, const char* name, const std::string& text,
           bool done) {
    auto field = skin ? skin->getChild<rt::TextField>(name) : nullptr;
    if (!field) return;
    // Escaped before colouring, so that markup characters in the text show as text while the
    // colour tags still work.
    const std::string escaped = StringUtil::escapeHtml(text);
    field->setHtmlText(done ? StringUtil::setColor(escaped, BriskInfoTile::DONE_COLOR) : escaped);
    UiConfig::setTextFont(*field);
}

}  // namespace

void BriskInfoTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                          const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    BaseUiTile::setup(tileSkin, list);
    // Must follow the base setup, after which skin is read; with its children off, a tap reports
    // the row rather than a text field in it.
    if (auto s = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin)) s->setMouseChildren(false);
}

// The list's items are task ids; the task is looked up in the model.
void BriskInfoTile::update(const rt::Value& item) {
    // A value that is not a number, such as null, takes the same path as an unknown id and clears
    // the tile.
    const auto found = item.isNumber() ? EnergeData::dataPool.find(item.toInt()) : EnergeData::dataPool.end();
    vo = found == EnergeData::dataPool.end() ? nullptr : found->second;
    if (!skin) return;
    if (!vo) {
        clear();
        return;
    }
    // clear() detaches the skin but keeps the pointer, so a reused tile is put back here.
    if (parent && !skin->parent()) parent->addChild(skin);
    draw();
}

rt::Value BriskInfoTile::data() const {
    return vo ? rt::Value(vo->tableId) : rt::Value::null();
}

void BriskInfoTile::draw() {
    auto s = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!s || !vo) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(skin))
        clip->gotoAndStop(vo->tableId == selectId ? 2 : 1);
    const auto row = EnergeTaskTable::getTableVO(vo->tableId);
    const int target = row ? row->num : 0;
    // A task at 5 of 5 is done, one at 3 of 5 is not. Without a table row the target falls back to
    // 0, and the row test keeps that from counting as done.
    const bool done = row && vo->currNum >= target;
    write(s, "nameTxt", row ? row->name : "", done);
    write(s, "txt", std::to_string(vo->currNum) + "/" + std::to_string(target), done);
    write(s, "addTxt", std::to_string(row ? row->get : 0), done);
}

void BriskInfoTile::select() {
    if (!vo) return;
    selectId = vo->tableId;
    draw();
}

void BriskInfoTile::unselect() {
    selectId = 0;
    draw();
}

// A cleared tile leaves the list skin.
void BriskInfoTile::clear() {
    vo.reset();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}
