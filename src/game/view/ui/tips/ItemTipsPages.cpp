// The three pages of the item tooltip: equipment, partner equipment and
// items. Each page lays its rows out from the top on the running y with the
// shared text fields and lines, then places the buttons the context asks for.

#include <algorithm>
#include <string>

#include "engine/ui/TouchBtn.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/DecodeString.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/SkillTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/GoodsVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/Bitmap.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x1EFF00;
constexpr uint32_t GREY = 0x888D93;
constexpr uint32_t AMBER = 0xFFC600;
constexpr uint32_t LIGHT_GREEN = 0x00FF00;
constexpr uint32_t YELLOW = 0xFFFF00;
constexpr int GEM_TYPE = 6;
constexpr int SMITHY_BUILDING = 2;
// The widest text that fits between the side margins of the widest panel; longer descriptions are
// broken at this width.
constexpr int WRAP_WIDTH = UiConfig::TIPS_MAX_WIDTH - 2 * UiConfig::TIPS_OUT_FRAME_DISTANCE_X;
constexpr int ROW_LEADING = 10;
constexpr int MATE_EQU_SELL_FUN = 40114;
// Must not exceed the size of gemFrames_ and gemPics_, which socketRow() indexes by socket.
constexpr int MAX_SOCKETS = 5;

bool isTemporary(const GoodsVO& goods) {
    return goods.state == GoodsVO::TEMPORARY;
}

}  // namespace

// The text goes in as markup, unescaped, so that callers can nest their own FONT tags and BR
// breaks. Plain names must therefore pass through escapeHtml first.
std::string ItemTips::rowHtml(std::string_view text, int size, uint32_t colour) {
    return "<P ALIGN=\"left\"><FONT SIZE=\"" + std::to_string(size) + "\" COLOR=\"" +
           StringUtil::colorHex(colour) + "\" LETTERSPACING=\"2\">" + std::string(text) + "</FONT></P>";
}

// Returns the panel to an empty page: the frame goes back at index 0 so that rows added later draw
// over it, and the field and line counters restart so the shared pieces are used again from the
// first.
void ItemTips::clearPage() {
    removeChildren();
    if (outFrame) addChildAt(outFrame, 0);
    rowY = OUT_FRAME_DISTANCE_Y;
    rowW = 0;
    txtIndex_ = 0;
    lineIndex_ = 0;
    linesInUse_ = {};
    clearAllLine();
}

// Takes the next shared text field and puts it at the running y. When the pool is used up it
// returns null and the callers leave that row out. A field keeps its settings from earlier use, so
// callers set wrapping, multiline and width again.
rt::TextField* ItemTips::nextField() {
    if (txtIndex_ >= TXT_NUM || !txtList[txtIndex_]) return nullptr;
    rt::TextField* field = txtList[txtIndex_].get();
    addChild(txtList[txtIndex_]);
    ++txtIndex_;
    field->setX(OUT_FRAME_DISTANCE_X);
    field->setY(rowY);
    return field;
}

// Fits the field to its text and moves the page down. The 20 spare pixels of height are not
// counted in rowY, so a text 24 high moves the next row by 24 + ROW_DISTANCE. rowW holds bare text
// width; growForWidth() adds the margins.
void ItemTips::placeField(rt::TextField& field) {
    const int textW = static_cast<int>(field.textWidth());
    const int textH = static_cast<int>(field.textHeight());
    field.setWidth(textW + WIDTH_ADD);
    field.setHeight(textH + 20);
    rowY += textH + ROW_DISTANCE;
    rowW = std::max(rowW, textW);
}

// Writes a row that breaks only at explicit breaks. The returned field lets a caller move it
// beside an icon or a socket. An empty text still takes a field from the pool.
rt::TextField* ItemTips::oneLine(std::string_view text, int size, uint32_t colour) {
    rt::TextField* field = nextField();
    if (!field) return nullptr;
    field->setWordWrap(false);
    field->setMultiline(true);
    // A wide field first, so the measure is of the text, not of the last width.
    field->setWidth(2000);
    field->setHtmlText(rowHtml(text, size, colour));
    UiConfig::setTextFont(*field);
    placeField(*field);
    return field;
}

rt::TextField* ItemTips::wrapped(std::string_view text, uint32_t colour) {
    rt::TextField* field = nextField();
    if (!field) return nullptr;
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(WRAP_WIDTH);
    field->setHtmlText("<TEXTFORMAT LEADING=\"" + std::to_string(ROW_LEADING) + "\">" +
                       rowHtml(text, UiConfig::TIPS_FONT_SIZE, colour) + "</TEXTFORMAT>");
    UiConfig::setTextFont(*field);
    // placeField() is not used here: it would set the width from the measured text, and the
    // wrapped lines could break anew.
    const int textH = static_cast<int>(field->textHeight());
    field->setHeight(textH + 20);
    rowY += textH + ROW_DISTANCE;
    rowW = std::max(rowW, static_cast<int>(field->textWidth()));
    return field;
}

// Uses the shared lines in order; after the fourth a call does nothing. The line is also noted in
// linesInUse_, through which finishPage() stretches it once the panel's width is known.
void ItemTips::addSeparator() {
    const std::shared_ptr<rt::DisplayObject> lines[] = {line1, line2, line3, line4};
    if (lineIndex_ >= 4 || !lines[lineIndex_]) return;
    const auto& line = lines[lineIndex_];
    line->setX(OUT_FRAME_DISTANCE_X);
    line->setY(rowY);
    addChild(line);
    rowY += static_cast<int>(line->height()) + ROW_DISTANCE;
    rowW = std::max(rowW, static_cast<int>(line->width()));
    linesInUse_[lineIndex_++] = line;
}

// Takes back the latest line and the height it used. It is valid only while nothing has been laid
// out below that line, because rows further down are not moved up.
void ItemTips::removeLastSeparator() {
    if (lineIndex_ == 0) return;
    auto line = linesInUse_[--lineIndex_];
    linesInUse_[lineIndex_].reset();
    if (!line) return;
    removeChild(line.get());
    rowY -= static_cast<int>(line->height()) + ROW_DISTANCE;
}

void ItemTips::priceRow(const std::shared_ptr<rt::DisplayObject>& icon, int price) {
    rt::TextField* label = oneLine(LanguageConfig::getMsg(862));
    if (!label || !icon) return;
    const int labelY = static_cast<int>(label->y());
    icon->setX(label->x() + static_cast<int>(label->textWidth()));
    icon->setY(labelY);
    addChild(icon);
    if (rt::TextField* value = oneLine(std::to_string(price))) {
        value->setX(icon->x() + icon->width());
        value->setY(labelY);
    }
    // The value was written as a row of its own and then lifted beside the icon, so rowY has moved
    // twice. With the label at 200 and 24 high, rowY is set back to 224 + ROW_DISTANCE.
    rowY = labelY + static_cast<int>(label->textHeight()) + ROW_DISTANCE;
}

// Needs the final panelW, and moves rowY below the button.
void ItemTips::centreBtn(const std::shared_ptr<TouchBtn>& btn) {
    if (!btn) return;
    btn->setX((panelW >> 1) - (static_cast<int>(btn->width()) >> 1));
    btn->setY(rowY);
    addChild(btn);
    rowY += static_cast<int>(btn->height());
}

// Centres the button on a share of the panel's width: in a panel of 400, 30 percent is 120, so a
// button 80 wide starts at 80. rowY stays, so several buttons can share a row; the caller adds
// their height once.
void ItemTips::btnAtPercent(const std::shared_ptr<TouchBtn>& btn, int percent) {
    if (!btn) return;
    const int centre = panelW * percent / 100;
    btn->setX(centre - (static_cast<int>(btn->width()) >> 1));
    btn->setY(rowY);
    addChild(btn);
}

int ItemTips::growForWidth(int width) {
    return std::clamp(width + 2 * OUT_FRAME_DISTANCE_X, MIN_WIDTH, MAX_WIDTH);
}

// Must come last in a page, since the frame's height is taken from the final rowY and the lines
// are stretched to the final panelW. A negative iconId means the page has placed the icon itself,
// as mateEquPage() does.
void ItemTips::finishPage(int iconId) {
    panelH = rowY + ROW_DISTANCE;
    setOutFrameSize(panelW, panelH);
    for (const auto& line : linesInUse_)
        if (line) line->setWidth(panelW - 2 * OUT_FRAME_DISTANCE_X);
    if (iconId >= 0) {
        icon_->update(iconId);
        icon_->setX(panelW - (ICON_MAX_SIZE + 6));
        icon_->setY(6);
        addChild(icon_);
    }
}

// Draws one socket and the text beside it. A positive gem is an item table id and gives its
// attribute in green; zero and negative values each have their own message in grey. The frames are
// made once and kept for later pages.
void ItemTips::socketRow(int gem, int index) {
    if (index >= MAX_SOCKETS) return;
    auto& frame = gemFrames_[index];
    if (!frame) {
        frame = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.GemMc");
        if (!frame) frame = std::make_shared<rt::Sprite>();
    }
    // The frame is reused, so the picture from an earlier page must go first, also when this
    // socket holds no gem.
    if (gemPics_[index] && gemPics_[index]->parent())
        gemPics_[index]->parent()->removeChild(gemPics_[index].get());
    const int frameX = OUT_FRAME_DISTANCE_X + 3;
    frame->setX(frameX);
    frame->setY(rowY);
    addChild(frame);

    std::string text;
    uint32_t colour = GREY;
    if (gem > 0) {
        auto found = ItemTable::data.find(gem);
        const ItemTableVO* row = found == ItemTable::data.end() ? nullptr : found->second.get();
        if (row) {
            auto pixels =
                rt::ClassRegistry::instance().bitmapData("asset.ui.Gem" + std::to_string(row->minorType));
            gemPics_[index] = std::make_shared<rt::Bitmap>(pixels, "auto", true);
            frame->addChild(gemPics_[index]);
            text = DataIdTo::toString(row->id_1) + " +" + std::to_string(row->num_1);
        }
        colour = GREEN;
    } else {
        text = LanguageConfig::getMsg(gem == 0 ? 1203 : 1204);
    }
    // Measured after the gem picture is added, so that the text clears whichever of the two is
    // wider.
    const int frameW = static_cast<int>(frame->width());
    if (rt::TextField* field = oneLine(text, UiConfig::TIPS_FONT_SIZE, colour)) {
        field->setX(frameX + frameW + 5);
        field->setY(frame->y());
        rowW = std::max(rowW, static_cast<int>(field->textWidth()) + frameW + 5);
    }
}

void ItemTips::equPage(const EquVO& equ) {
    auto found = EquTable::data.find(equ.tableId);
    const EquTableVO* row = found == EquTable::data.end() ? nullptr : found->second.get();
    if (!row) return;

    std::string name = StringUtil::escapeHtml(row->name);
    if (equ.addNum != 0) name += "+" + std::to_string(equ.addNum);
    // rowW is set, not raised, because this is the first row: it reserves the icon's place to the
    // right of the name, and later rows can only widen it.
    if (rt::TextField* nameRow =
            oneLine(name, UiConfig::TIPS_FONT_SIZE_NAME, UiConfig::qualityToColor(equ.quality)))
        rowW = static_cast<int>(nameRow->textWidth()) + ICON_MAX_SIZE + 6;
    oneLine(DataIdTo::getEquTypeName(row->mainType).value_or(""));

    // The line sits below the icon whatever the rows above it took.
    rowY = ICON_MAX_SIZE + 6;
    addSeparator();

    static const EquAddTableVO none;
    const EquAddTableVO* add =
        EquAddTable::getEquAddTableVO(equ.addNum, equ.quality, row->mainType, row->minorType);
    // An empty row stands in when the table has none for this piece, so the sums below need no
    // null check.
    if (!add) add = &none;
    // Pairs of message id and value. The first five add up table base, succinct part and
    // enhancement row, so 100 + 20 + 15 shows as +135; the others come from the piece itself.
    const std::pair<int, int> attrs[] = {
        {280, row->normalAtt + equ.succinctNormalAtt + add->normalAtt},
        {281, row->magicAtt + equ.succinctMagicAtt + add->magicAtt},
        {282, row->normalDef + equ.succinctNormalDef + add->normalDef},
        {283, row->magicDef + equ.succinctMagicDef + add->magicDef},
        {278, row->maxHp + equ.succinctMaxHp + add->maxHp},
        {286, equ.agile},
        {290, equ.hit},
        {292, equ.crit},
        {291, equ.block},
        {861, equ.rageAdd},
    };
    // The non-zero attributes are joined into one text, so however many there are they take a
    // single field from the pool.
    std::string block;
    int count = 0;
    for (const auto& [msg, value] : attrs) {
        if (value == 0) continue;
        if (count++) block += "<BR>";
        block += LanguageConfig::getMsg(msg) + " +" + std::to_string(value);
    }
    if (count > 0) {
        if (rt::TextField* field = nextField()) {
            field->setWordWrap(false);
            field->setMultiline(true);
            field->setWidth(2000);
            // Two lines read as a pair; more are spaced like the rows.
            const int leading = count == 2 ? 0 : ROW_LEADING;
            field->setHtmlText("<TEXTFORMAT LEADING=\"" + std::to_string(leading) + "\">" +
                               rowHtml(block, UiConfig::TIPS_FONT_SIZE, WHITE) + "</TEXTFORMAT>");
            UiConfig::setTextFont(*field);
            placeField(*field);
        }
    }

    // Sockets count from 0 but gemList is read from 1: the first socket shows gemList[1].
    for (int i = 0; i < std::min(row->holeNum, MAX_SOCKETS); ++i) socketRow(equ.gemList[i + 1], i);

    if (!row->txt.empty()) {
        const std::string desc = DecodeString::replaceField(row, row->txt);
        rt::TextField* field = oneLine(desc, UiConfig::TIPS_FONT_SIZE, GREEN);
        // Whether the text fits is known only after it has been written and measured. Lowering
        // txtIndex_ lets wrapped() take the same field again. rowW keeps the unwrapped width,
        // which growForWidth() limits to MAX_WIDTH.
        if (field && static_cast<int>(field->textWidth()) + WIDTH_ADD > WRAP_WIDTH) {
            // Undo the one-line row and write it wrapped instead.
            rowY = static_cast<int>(field->y());
            removeChild(field);
            --txtIndex_;
            wrapped(desc, GREEN);
        }
    }

    const uint32_t lvColour = PlayerData::lv() < row->lv ? RED : WHITE;
    // The inner tags override the row's colour, so only the level and its suffix turn red when the
    // player's level is too low.
    oneLine("<FONT COLOR=\"" + StringUtil::colorHex(WHITE) + "\">" + LanguageConfig::getMsg(1205) +
            "：</FONT>" + "<FONT COLOR=\"" + StringUtil::colorHex(lvColour) + "\">" +
            std::to_string(row->lv) + LanguageConfig::getMsg(99999) + "</FONT>");

    if (type_ != OTHER) addSeparator();
    // The width must be settled here, after the text rows have raised rowW and before the buttons
    // are placed by it.
    panelW = growForWidth(rowW);

    if (type_ == BAG_FRAME) {
        if (isTemporary(equ))
            centreBtn(getBtn);
        else if (equ.isWear) {
            // The button is shared and may still be disabled from another use.
            unloadBtn->setDisable(false);
            centreBtn(unloadBtn);
        } else
            centreBtn(wearBtn);
    } else if (type_ == SMITHY_PUT_IN) {
        centreBtn(putInBtn);
    } else if (type_ == SMITHY_TAKE_OUT) {
        centreBtn(takeOutBtn);
    }
    finishPage(row->icon);
}

// Unlike the other pages, this one fixes its width before the rows, so the icon can be placed at
// once.
void ItemTips::mateEquPage(const MateEquVO& equ) {
    auto found = MateEquipTable::dataById.find(equ.tableId);
    const MateEquipTableVO* row = found == MateEquipTable::dataById.end() ? nullptr : found->second.get();
    if (!row) return;

    // This page is as wide as 320 logical pixels of the UI root allow.
    const double scale = ViewManager::ALL_LAYER->scaleX() > 0 ? ViewManager::ALL_LAYER->scaleX() : 1;
    // At a root scale of 0.8, 320 becomes 400, plus both margins, and is then held between
    // MIN_WIDTH and MAX_WIDTH.
    panelW = std::clamp(static_cast<int>(320 / scale + 2 * OUT_FRAME_DISTANCE_X), MIN_WIDTH, MAX_WIDTH);

    std::string name = StringUtil::escapeHtml(row->name);
    if (equ.addNum != 0) name += "+" + std::to_string(equ.addNum);
    oneLine(name, UiConfig::TIPS_FONT_SIZE_NAME, UiConfig::qualityToColor(equ.quality));
    rowY += ROW_DISTANCE;
    oneLine(DataIdTo::getMateEquTypeName(row->mainType).value_or(""));
    icon_->update(row->icon);
    icon_->setX(panelW - (ICON_MAX_SIZE + 6));
    icon_->setY(6);
    addChild(icon_);
    addSeparator();

    if (!expBar_) {
        expBar_ =
            rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>("asset.ui.partner.tipsExpBar");
        if (!expBar_) expBar_ = std::make_shared<rt::Sprite>();
    }
    if (auto txt = expBar_->getChild<rt::TextField>("txt"))
        txt->setText(std::to_string(equ.exp) + "/" + std::to_string(row->needExp));
    // The bar is filled by its scale: 150 of 200 gives 0.75, anything above the need stays at 1,
    // and a need of 0 gives an empty bar instead of a division by zero.
    if (auto fill = expBar_->getChildByName("bar"))
        fill->setScaleX(row->needExp > 0 ? std::clamp(static_cast<double>(equ.exp) / row->needExp, 0.0, 1.0)
                                         : 0.0);
    expBar_->setX(OUT_FRAME_DISTANCE_X);
    expBar_->setY(rowY);
    addChild(expBar_);
    rowY += static_cast<int>(expBar_->height()) + 5;
    addSeparator();

    const std::pair<int, int> attrs[] = {
        {278, equ.maxHp},    {280, equ.normalAtt}, {580, equ.magicAtt}, {282, equ.normalDef},
        {283, equ.magicDef}, {861, equ.rageAdd},   {286, equ.agile},    {290, equ.hit},
        {291, equ.block},    {292, equ.crit},
    };
    const uint32_t colour = equ.addNum != 0 ? LIGHT_GREEN : WHITE;
    // Non-zero attributes are written two to a row, with pending holding the first until its
    // partner comes. For the values 12, 5 and 130, "12 " and "5  "-style padding applies to first
    // entries only: 12 is padded and joined with 5, while 130 waits for the line after the loop.
    std::string pending;
    int inRow = 0, total = 0;
    for (const auto& [msg, value] : attrs) {
        if (value == 0) continue;
        ++total;
        std::string num = std::to_string(value);
        if (inRow == 0) {
            // The first entry pads its value to three characters so the second lines up.
            while (num.size() < 3) num += " ";
            pending = " " + LanguageConfig::getMsg(msg) + " +" + num + " ";
            inRow = 1;
        } else {
            oneLine(pending + " " + LanguageConfig::getMsg(msg) + " +" + num, UiConfig::TIPS_FONT_SIZE,
                    colour);
            inRow = 0;
        }
    }
    // Writes the odd last attribute, or one empty row when there are none. After a full pair inRow
    // is 0, so the text still in pending is not written twice.
    if (inRow == 1 || total == 0) oneLine(pending, UiConfig::TIPS_FONT_SIZE, colour);
    addSeparator();
    priceRow(goldIcon, row->price);

    if (type_ == BAG_FRAME) {
        // Follows the same function id that sell() checks, so the button is disabled while selling
        // is closed.
        sellBtn->setDisable(!FunOpenData::isOpen(MATE_EQU_SELL_FUN));
        if (isTemporary(equ)) {
            btnAtPercent(getBtn, 30);
            btnAtPercent(sellBtn, 70);
            rowY += static_cast<int>(getBtn->height());
        } else {
            btnAtPercent(wearBtn, 20);
            btnAtPercent(mergeBtn, 50);
            btnAtPercent(sellBtn, 80);
            rowY += static_cast<int>(sellBtn->height());
        }
    } else if (type_ == SMITHY_PUT_IN) {
        centreBtn(putInBtn);
    } else if (type_ == SMITHY_TAKE_OUT) {
        centreBtn(takeOutBtn);
    }
    finishPage(-1);
}

void ItemTips::itemPage(const ItemTableVO& row) {
    if (rt::TextField* nameRow =
            oneLine(StringUtil::escapeHtml(ItemData::getItemName(&row)), UiConfig::TIPS_FONT_SIZE_NAME,
                    UiConfig::qualityToColor(row.quality)))
        rowW = static_cast<int>(nameRow->textWidth()) + ICON_MAX_SIZE + 6;

    std::string label =
        row.mainType == 3 ? DataIdTo::getItemTypeName(row.mainType, row.minorType).value_or("") : "";
    uint32_t labelColour = WHITE;
    if (row.mainType == SKILL_TYPE && SkillTable::data.count(row.id_1) &&
        SkillStyleData::dataTableIdKey.count(row.id_1)) {
        label = LanguageConfig::getMsg(1206);
        // checkHasOwned() reads the shown row from the members and not from the argument, so
        // show() must have set them before this page is built.
        labelColour = YELLOW;
    } else if (row.mainType == EQU_IMG_TYPE && checkHasOwned()) {
        label = LanguageConfig::getMsg(685);
        labelColour = YELLOW;
    } else if (row.mainType == REZEPT_TYPE && PharmacyData::isLearn(row)) {
        label = LanguageConfig::getMsg(1207);
        labelColour = YELLOW;
    }
    // The count is held against needed: 12 held with num_1 of 30 adds "(12/30)".
    if (row.mainType == 3 && row.minorType != 1)
        label += "(" + std::to_string(ItemData::getItemNum(row.id)) + "/" + std::to_string(row.num_1) + ")";
    oneLine(label, UiConfig::TIPS_FONT_SIZE, labelColour);

    rowY = ICON_MAX_SIZE + 6;
    addSeparator();
    wrapped(DecodeString::replaceField(&row, row.txt), GREEN);
    addSeparator();
    if (row.lv != 0) {
        // A gem is also measured against the building's level: with row.lv 10, a player at 12 and
        // the building at 8, the number is red.
        const bool low = PlayerData::lv() < row.lv ||
                         (row.mainType == GEM_TYPE && MyRegData::getBuildingLv(SMITHY_BUILDING) < row.lv);
        oneLine(LanguageConfig::getMsg(1205) + "：<FONT SIZE=\"20\" COLOR=\"" +
                StringUtil::colorHex(low ? RED : WHITE) + "\" LETTERSPACING=\"2\">" + std::to_string(row.lv) +
                LanguageConfig::getMsg(99999) + "</FONT>");
    }
    wrapped(DecodeString::replaceField(&row, row.txt1), AMBER);
    if (row.isSell) {
        // Types 3 and 2 choose the icon beside the price; any other type shows the label alone.
        if (row.sellType == 3)
            priceRow(goldIcon, row.sellGold);
        else if (row.sellType == 2)
            priceRow(rmbIcon, row.sellGold);
        else
            oneLine(LanguageConfig::getMsg(862));
    }
    if (type_ != OTHER) addSeparator();
    panelW = growForWidth(rowW);

    // Placed from the panel's right edge outwards and centred on the running y; rowY does not
    // move, so the button takes no row.
    if (isShowSource_ && !row.source.empty() && sourceBtn) {
        sourceBtn->setX(panelW);
        sourceBtn->setY(rowY - static_cast<int>(sourceBtn->height() / 2));
        addChild(sourceBtn);
    }
    if (type_ == BAG_FRAME)
        itemActions(row);
    else if (type_ == SMITHY_PUT_IN)
        centreBtn(putInBtn);
    else if (type_ == SMITHY_TAKE_OUT)
        centreBtn(takeOutBtn);
    finishPage(row.icon);
}

void ItemTips::itemActions(const ItemTableVO& row) {
    // Prizes and plain table rows set no itemVO and so get no buttons.
    if (!itemVO) return;
    std::shared_ptr<TouchBtn> action;
    if (isTemporary(*itemVO)) {
        // Must be read before oneLine() moves the index on: it names the field that onTimeUpdate()
        // rewrites, and show() starts the countdown when it is not negative.
        timeTxtIndex_ = txtIndex_;
        oneLine(countdownText());
        addSeparator();
        action = getBtn;
    } else {
        action = actionBtnOf(row);
    }
    if (row.isSell) {
        sellBtn->setDisable(false);
        // Two buttons stand at the left and right margins of one row; a single one is centred.
        if (action) {
            action->setX(OUT_FRAME_DISTANCE_X);
            action->setY(rowY);
            addChild(action);
            sellBtn->setX(panelW - OUT_FRAME_DISTANCE_X - static_cast<int>(sellBtn->width()));
            sellBtn->setY(rowY);
            addChild(sellBtn);
            rowY += static_cast<int>(sellBtn->height());
        } else {
            centreBtn(sellBtn);
        }
    } else if (action) {
        centreBtn(action);
    } else {
        // No button follows, so the line that itemPage() drew above the buttons is withdrawn. A
        // temporary item has getBtn as its action, so no countdown row lies in between.
        removeLastSeparator();
    }
}

// Null means the item offers no action of its own. The checks for owned drawings and learned
// recipes are those itemPage() uses for its yellow label, so such an item shows the label in place
// of a button and both should change together.
std::shared_ptr<TouchBtn> ItemTips::actionBtnOf(const ItemTableVO& row) const {
    switch (row.mainType) {
        case 1:
            return row.minorType == 3 ? useBtn : nullptr;
        case 2:
            return useBtn;
        case 3:
            return row.minorType == 1 ? useBtn : splitJointBtn;
        case SKILL_TYPE:
            return SkillStyleData::noUseObj.count(row.id_1) || SkillStyleData::dataTableIdKey.count(row.id_1)
                       ? nullptr
                       : storeBtn;
        case EQU_IMG_TYPE:
            return checkHasOwned() ? nullptr : useBtn;
        case REZEPT_TYPE:
            return PharmacyData::isLearn(row) ? nullptr : useBtn;
        case 9:
        case 10:
        case 11:
        case LOTTERY_TYPE:
            return useBtn;
        default:
            return nullptr;
    }
}
