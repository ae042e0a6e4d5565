/*
 * Creates the static pieces that tooltip panels share and lays them out as rows inside a
 * stretchable frame. init fills the pieces, and after it a panel calls beginRows, adds text and
 * line rows, and ends with finishRows. The rows move the running rowY down and raise rowW, and
 * finishRows turns these two into the panel's size. Because the pieces are static, building one
 * panel restyles and takes over what another one showed. Lookups by name and the press test work
 * on the same pieces.
 */
#include "game/view/ui/tips/BaseTips.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/ui/TouchBtn.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Timeline.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Falls back to an empty sprite when the registry returns null, so init can name and measure the
// result without a check.
std::shared_ptr<rt::DisplayObject> makePiece(std::string_view className, std::string_view name = {}) {
    auto piece = rt::ClassRegistry::instance().create(className);
    if (!piece) piece = std::make_shared<rt::Sprite>();
    if (!name.empty()) piece->setName(name);
    return piece;
}

// The two switches live on different classes, hence two casts: the first stops the object itself
// from taking the mouse, the second its children. An object that is neither kind is left as it is.
void untouchable(rt::DisplayObject& object) {
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(&object))
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
        container->setMouseChildren(false);
}

// The field "txt" of a new text box, free of its box so that a panel can
// take it as a row of its own.
std::shared_ptr<rt::TextField> makeRowField() {
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::txtMc());
    std::shared_ptr<rt::TextField> field = box ? box->getChild<rt::TextField>("txt") : nullptr;
    if (!field) return std::make_shared<rt::TextField>();
    box->setMouseEnabled(false);
    // The local shared_ptr keeps the field alive once it has left the box, which goes away when
    // this function returns.
    box->removeChild(field.get());
    return field;
}

}  // namespace

// Two class names are routed to PublicAsset, the others go straight to the registry. The cast also
// gives null for an object that is not a TouchBtn, so a wrong kind of skin ends in the same blank
// button as a missing one.
std::shared_ptr<TouchBtn> BaseTips::makeBtn(std::string_view className, std::string_view name) {
    auto made = className == "asset.ui.PutInBtn"     ? PublicAsset::putInBtn()
                : className == "asset.ui.TakeOutBtn" ? PublicAsset::takeOutBtn()
                                                     : rt::ClassRegistry::instance().create(className);
    auto btn = std::dynamic_pointer_cast<TouchBtn>(made);
    // A movie without the button still gives the panels something to place.
    if (!btn) btn = std::make_shared<TouchBtn>(std::make_shared<rt::Timeline>());
    btn->setName(name);
    return btn;
}

void BaseTips::init() {
    auto frame = std::dynamic_pointer_cast<rt::Sprite>(PublicAsset::tipsOutMc());
    outFrame = frame ? frame : std::make_shared<rt::Sprite>();
    untouchable(*outFrame);
    auto corner = outFrame->getChildByName("mc1");
    // Without "mc1" the corner size is 0, and sizeNinePieces then gives the middle pieces the full
    // width and height.
    outFrameSize = corner ? static_cast<int>(corner->width()) : 0;

    for (auto& field : txtList) field = makeRowField();

    line1 = makePiece("asset.ui.TipsLine");
    line2 = makePiece("asset.ui.TipsLine");
    line3 = makePiece("asset.ui.TipsLine");
    line4 = makePiece("asset.ui.TipsLine");
    // Has to be read before a panel stretches the lines, since clearAllLine later restores this
    // width. It is measured on line1 and applied to all four.
    lineW = static_cast<int>(line1->width());

    rmbIcon = makePiece("asset.ui.RmbIcon", "rmbIcon");
    goldIcon = makePiece("asset.ui.GoldIcon", "goldIcon");

    sellBtn = makeBtn("asset.ui.SellBtn", "sellBtn");
    useBtn = makeBtn("asset.ui.UseBtn", "useBtn");
    wearBtn = makeBtn("asset.ui.WearBtn", "wearBtn");
    unloadBtn = makeBtn("asset.ui.UnloadBtn", "unloadBtn");
    getBtn = makeBtn("asset.ui.GetBtn", "getBtn");
    storeBtn = makeBtn("asset.ui.StoreBtn", "storeBtn");
    splitJointBtn = makeBtn("asset.ui.SplitJointBtn", "splitJointBtn");
    eatBtn = makeBtn("asset.ui.EatBtn", "eatBtn");
    fixBtn = makeBtn("asset.ui.FixBtn", "fixBtn");
    pickUpBtn = makeBtn("asset.ui.PickUpBtn", "pickUpBtn");
    swapEquBtn = makeBtn("asset.ui.SwapEquBtn", "swapEquBtn");
    mergeBtn = makeBtn("asset.ui.MergeBtn", "mergeBtn");
    sourceBtn = makeBtn("asset.ui.SourcelBtn", "sourceBtn");
    putInBtn = makeBtn("asset.ui.PutInBtn", "putInBtn");
    takeOutBtn = makeBtn("asset.ui.TakeOutBtn", "takeOutBtn");
}

// Puts the statics back to their state before init. From then on addTxtRow and addLineRow return
// null and getBtnXY gives (0, 0), until init runs again.
void BaseTips::reset() {
    outFrame.reset();
    outFrameSize = 0;
    for (auto& field : txtList) field.reset();
    for (auto* line : {&line1, &line2, &line3, &line4}) line->reset();
    lineW = 0;
    rmbIcon.reset();
    goldIcon.reset();
    for (auto* btn : {&sellBtn, &useBtn, &wearBtn, &unloadBtn, &getBtn, &storeBtn, &splitJointBtn, &eatBtn,
                      &fixBtn, &pickUpBtn, &swapEquBtn, &mergeBtn, &sourceBtn, &putInBtn, &takeOutBtn})
        btn->reset();
}

// The table is built anew on every call, so it holds the current pointers even after init or reset
// has replaced them. A known name whose piece is empty gives null, just like an unknown name.
rt::DisplayObject* BaseTips::pieceNamed(std::string_view name) {
    const std::pair<std::string_view, rt::DisplayObject*> pieces[] = {
        {"outFrame", outFrame.get()},   {"line1", line1.get()},
        {"line2", line2.get()},         {"line3", line3.get()},
        {"line4", line4.get()},         {"rmbIcon", rmbIcon.get()},
        {"goldIcon", goldIcon.get()},   {"sellBtn", sellBtn.get()},
        {"useBtn", useBtn.get()},       {"wearBtn", wearBtn.get()},
        {"unloadBtn", unloadBtn.get()}, {"getBtn", getBtn.get()},
        {"storeBtn", storeBtn.get()},   {"splitJointBtn", splitJointBtn.get()},
        {"eatBtn", eatBtn.get()},       {"fixBtn", fixBtn.get()},
        {"pickUpBtn", pickUpBtn.get()}, {"swapEquBtn", swapEquBtn.get()},
        {"mergeBtn", mergeBtn.get()},   {"sourceBtn", sourceBtn.get()},
        {"putInBtn", putInBtn.get()},   {"takeOutBtn", takeOutBtn.get()},
    };
    for (const auto& [pieceName, piece] : pieces)
        if (pieceName == name) return piece;
    return nullptr;
}

rt::Point BaseTips::getBtnXY(std::string_view btnName) {
    const rt::DisplayObject* piece = pieceNamed(btnName);
    if (!piece) return {0, 0};
    // The piece's own origin is turned into a stage position, then divided by the root's scale.
    // With a scale of 1.5, a piece at stage x 300 is reported at 200.
    rt::Point p = piece->localToGlobal({0, 0});
    const auto& root = ViewManager::ALL_LAYER;
    // A root of no scale would send the guide's hand to infinity.
    if (root->scaleX() != 0) p.x /= root->scaleX();
    if (root->scaleY() != 0) p.y /= root->scaleY();
    return p;
}

// finishRows leaves the lines it used stretched to that panel's width. Without this step
// addLineRow would measure the stretched width and feed it into rowW, so a narrow panel built
// after a wide one would come out too wide.
void BaseTips::clearAllLine() {
    for (auto* line : {&line1, &line2, &line3, &line4})
        if (*line) (*line)->setWidth(lineW);
}

// Must run before the first row, as it restarts the running values and the counters that hand out
// fields and lines. The frame goes in at index 0 so that rows added later are drawn over it.
void BaseTips::beginRows() {
    removeChildren();
    if (outFrame) addChildAt(outFrame, 0);
    rowY = OUT_FRAME_DISTANCE_Y;
    rowW = 0;
    txtUsed_ = 0;
    linesUsed_ = 0;
    clearAllLine();
}

rt::TextField* BaseTips::addTxtRow(std::string_view html) {
    return addRow(html, std::nullopt);
}

rt::TextField* BaseTips::addWrapTxtRow(std::string_view html, int width) {
    return addRow(html, width);
}

// A wrapping row keeps the width it is given; a single line is as wide as
// its text.
rt::TextField* BaseTips::addRow(std::string_view html, std::optional<int> wrapWidth) {
    // Callers have to expect null, both when the fields run out and when init has not filled them.
    // In that case the running y stays where it was.
    if (txtUsed_ >= TXT_NUM || !txtList[txtUsed_]) return nullptr;
    rt::TextField& field = *txtList[txtUsed_++];
    // The field is shared: a panel before may have left it wrapping, or not.
    field.setWordWrap(wrapWidth.has_value());
    field.setMultiline(wrapWidth.has_value());
    // The width has to be known before the text is measured, because the height of a wrapped
    // paragraph depends on it.
    if (wrapWidth) field.setWidth(*wrapWidth);
    field.setHtmlText(html);
    // Comes before the measuring, so that textWidth and textHeight are those of the UI font.
    UiConfig::setTextFont(field);
    const int textW = static_cast<int>(field.textWidth());
    const int textH = static_cast<int>(field.textHeight());
    field.setX(OUT_FRAME_DISTANCE_X);
    field.setY(rowY);
    if (!wrapWidth) field.setWidth(textW + WIDTH_ADD);
    // The extra 20 enlarges the field's box but not the row: a text 26 high gets a field 46 high,
    // while the running y moves on by 26 + ROW_DISTANCE.
    field.setHeight(textH + 20);
    addChild(txtList[txtUsed_ - 1]);
    rowY += textH + ROW_DISTANCE;
    // Counts the measured text and not the field, so a wrapping row whose longest line is shorter
    // than its given width does not widen the panel.
    rowW = std::max(rowW, textW);
    return &field;
}

rt::DisplayObject* BaseTips::addLineRow() {
    std::shared_ptr<rt::DisplayObject> lines[] = {line1, line2, line3, line4};
    if (linesUsed_ >= 4 || !lines[linesUsed_]) return nullptr;
    const auto& line = lines[linesUsed_++];
    line->setX(OUT_FRAME_DISTANCE_X);
    line->setY(rowY);
    addChild(line);
    rowY += static_cast<int>(line->height()) + ROW_DISTANCE;
    // The line still has its natural width here, which therefore counts as a row width like that
    // of a text. The final stretch waits for finishRows, when the panel's width is known.
    rowW = std::max(rowW, static_cast<int>(line->width()));
    return line.get();
}

void BaseTips::finishRows() {
    // The clamp decides the frame and the separator lines; text rows already placed keep the
    // widths they were given.
    panelW = std::clamp(rowW + 2 * OUT_FRAME_DISTANCE_X, MIN_WIDTH, MAX_WIDTH);
    // addRow and addLineRow leave one ROW_DISTANCE below themselves, so after such a row the
    // bottom gap is two of them.
    panelH = rowY + ROW_DISTANCE;
    setOutFrameSize(panelW, panelH);
    std::shared_ptr<rt::DisplayObject> lines[] = {line1, line2, line3, line4};
    // Touches just the lines handed out in this build and leaves a margin of OUT_FRAME_DISTANCE_X
    // on both sides.
    for (int i = 0; i < linesUsed_; ++i) lines[i]->setWidth(panelW - 2 * OUT_FRAME_DISTANCE_X);
}

void BaseTips::setOutFrameSize(int w, int h) {
    if (outFrame) sizeNinePieces(*outFrame, outFrameSize, w, h);
}

// With corner 20, w 300 and h 200, the middle column becomes 260 wide, the right column moves to x
// 280, the middle row becomes 160 high and the bottom row moves to y 180. Keypad order puts 7 8 9
// at the top and 1 2 3 at the bottom. The positions of the left column, the top row and the centre
// are not set, so they stay as the skin has them.
void BaseTips::sizeNinePieces(rt::DisplayObjectContainer& frame, int corner, int w, int h) {
    auto piece = [&frame](int n) { return frame.getChildByName("mc" + std::to_string(n)); };
    for (int n : {2, 5, 8})
        if (auto p = piece(n)) p->setWidth(w - 2 * corner);
    for (int n : {3, 6, 9})
        if (auto p = piece(n)) p->setX(w - corner);
    for (int n : {4, 5, 6})
        if (auto p = piece(n)) p->setHeight(h - 2 * corner);
    for (int n : {1, 2, 3})
        if (auto p = piece(n)) p->setY(h - corner);
}

std::string BaseTips::htmlRow(std::string_view text, int size, uint32_t colour) {
    // The fixed markup takes 58 characters, so 96 is enough even for the longest int and a colour
    // of eight digits. The text is appended outside the buffer and may have any length. Padding to
    // six digits keeps leading zeros: 0x00FF00 is written as 00FF00.
    char head[96];
    std::snprintf(head, sizeof head,
                  "<P ALIGN=\"left\"><FONT SIZE=\"%d\" COLOR=\"#%06X\" LETTERSPACING=\"2\">", size,
                  static_cast<unsigned>(colour));
    return head + std::string(text) + "</FONT></P>";
}

// Climbs from the pressed object through its parents, so a press on a picture or label within the
// button counts as well. A null object gives false.
bool BaseTips::pressedIn(const rt::DisplayObject* at, const std::shared_ptr<TouchBtn>& btn) {
    for (; at; at = at->parent())
        if (btn && at == btn.get()) return true;
    return false;
}
