#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"

class TouchBtn;

// The base of every tooltip panel. The skin pieces a panel is built from
// (frame, text fields, separator lines, price icons and the action buttons)
// exist once and are shared: a panel borrows them while it is being built
// and shown, and since a display object has one parent, adding a piece to a
// panel takes it from the panel that showed it before. Showing a panel
// therefore makes no display objects.
//
// A panel is built row by row on the running y:
//
//     removeChildren();
//     addChildAt(outFrame, 0);
//     clearAllLine();
//     int y = OUT_FRAME_DISTANCE_Y;
//     auto& row = *txtList[0];   // x 16, width textWidth + WIDTH_ADD, ...
//     ...
//     setOutFrameSize(w, y + ROW_DISTANCE);
//     TipsManager::showTips(self);
//
// The shared pieces belong to this class for the whole process; init makes
// them once, when the public skin movie is in. A class the movie does not
// define leaves a blank piece of the same kind, so no panel meets a null.
class BaseTips : public rt::Sprite {
public:
    static constexpr int TXT_NUM = 20;

    // Makes the shared pieces; run once by TipsManager::init.
    static void init();
    // The origin of the shared piece of that field name on the UI root's
    // layout (stage position over the top container's scale); (0, 0) for a
    // name that names no piece.
    static rt::Point getBtnXY(std::string_view btnName);
    // The nine-piece rule on any frame of pieces "mc1" .. "mc9" whose corners
    // are `corner` wide: the middle column w - 2 corner wide, the right column
    // at x = w - corner, the middle row h - 2 corner high, the bottom row at
    // y = h - corner. Missing pieces are skipped.
    static void sizeNinePieces(rt::DisplayObjectContainer& frame, int corner, int w, int h);
    // Forgets every shared piece; for tests.
    static void reset();

    // Run by the tips manager when the panel stops being the current one.
    virtual void dispose() {}
    // Run when the tips layer is re-laid out while the panel is current.
    virtual void align() {}

    // The nine-piece frame "mc1" .. "mc9" (keypad order), not touchable;
    // outFrameSize is the corner size, the width of "mc1".
    static inline std::shared_ptr<rt::Sprite> outFrame;
    static inline int outFrameSize = 0;
    static inline std::array<std::shared_ptr<rt::TextField>, TXT_NUM> txtList;
    static inline std::shared_ptr<rt::DisplayObject> line1, line2, line3, line4;
    static inline int lineW = 0;
    static inline std::shared_ptr<rt::DisplayObject> rmbIcon, goldIcon;
    static inline std::shared_ptr<TouchBtn> sellBtn, useBtn, wearBtn, unloadBtn, getBtn, storeBtn,
        splitJointBtn, eatBtn, fixBtn, pickUpBtn, swapEquBtn, mergeBtn, sourceBtn, putInBtn, takeOutBtn;

protected:
    static constexpr int OUT_FRAME_DISTANCE_X = UiConfig::TIPS_OUT_FRAME_DISTANCE_X;
    static constexpr int OUT_FRAME_DISTANCE_Y = UiConfig::TIPS_OUT_FRAME_DISTANCE_Y;
    static constexpr int ROW_DISTANCE = UiConfig::TIPS_ROW_DISTANCE;
    static constexpr int MIN_WIDTH = UiConfig::TIPS_MIN_WIDTH;
    static constexpr int MAX_WIDTH = UiConfig::TIPS_MAX_WIDTH;
    static constexpr int WIDTH_ADD = UiConfig::TIPS_WIDTH_ADD;
    static constexpr int ICON_MAX_SIZE = UiConfig::ICON_SIZE;

    // The four separator lines back at their natural width lineW.
    void clearAllLine();

    // The common way of building a panel: begin, rows from top to bottom,
    // then finish, which sizes the frame and stretches the lines used.
    // Empties the panel down to the frame.
    void beginRows();
    // The next shared text field with the HTML text in the UI font, placed on
    // the running y; null once all TXT_NUM fields are taken.
    rt::TextField* addTxtRow(std::string_view html);
    // The same as a paragraph that wraps at `width`; the field keeps that width.
    rt::TextField* addWrapTxtRow(std::string_view html, int width);
    // The next separator line on the running y; null once all four are taken.
    rt::DisplayObject* addLineRow();
    // Width: the widest row + 2 margins within MIN_WIDTH .. MAX_WIDTH;
    // height: the running y + ROW_DISTANCE.
    void finishRows();

    // One left-aligned row of the HTML subset in that size and colour, with
    // the panels' letter spacing; text is already escaped.
    static std::string htmlRow(std::string_view text, int size, uint32_t colour);
    // Whether the pressed object is the shared button or lies inside it; a
    // button the skin did not make is never pressed.
    static bool pressedIn(const rt::DisplayObject* at, const std::shared_ptr<TouchBtn>& btn);

    // The running y and the widest row so far, for panels with rows of their own.
    int rowY = 0;
    int rowW = 0;
    int panelW = 0;
    int panelH = 0;
    // Stretches the shared frame's edges and middle to w x h; corners keep
    // their size.
    static void setOutFrameSize(int w, int h);

private:
    rt::TextField* addRow(std::string_view html, std::optional<int> wrapWidth);

    int txtUsed_ = 0;
    int linesUsed_ = 0;

    static std::shared_ptr<TouchBtn> makeBtn(std::string_view className, std::string_view name);
    static rt::DisplayObject* pieceNamed(std::string_view name);
};
