#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/tips/BaseTips.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

namespace rt {
class Object;
}
class Touch;
class TouchBtn;
class IconPic;
class EquVO;
class MateEquVO;
class ItemVO;
class PrizeVO;
class ItemTableVO;

// The one tooltip for goods: equipment, partner equipment, bag items, prizes
// and rows of the item table. A screen opens it beside the touched icon:
//
//     ItemTips::getInstance()->show(vo, iconX, iconY, ItemTips::BAG_FRAME, true);
//     EventManager::addEventListener(TipsManager::TIPS_HIDE, ...);  // drop the highlight
//
// The context decides the buttons: in the bag window and the role panel the
// panel acts on the good (use, wear, take off, sell, merge, get), in the
// smithy it puts the good into or takes it out of the current tab, and
// elsewhere it only informs. A tap on a button acts and then closes the
// panel through the tips manager.
//
// The panel is made once and kept for the process; it borrows the shared
// pieces of BaseTips while shown, and owns only its icon, exp bar and gem
// pieces. The tips manager holds it while it is current and runs dispose
// when it stops being so. `itemVO` outlives the panel's close: the sell
// popup and the item-use popups read the item from it.
class ItemTips : public BaseTips {
public:
    static constexpr int BAG_FRAME = 1;
    static constexpr int SMITHY_PUT_IN = 2;
    static constexpr int SMITHY_TAKE_OUT = 3;
    // The smithy's list of goods puts the shown good into its tab; its main
    // frame takes one out. Payload: the shown good.
    static constexpr EventName UPDATA_ATTR_FRAME_SMITHY = "updata_attr_frame_smithy";
    static constexpr EventName TAKE_OUT_ITEM_SMITHY = "take_out_item_smithy";
    static constexpr int OTHER = 4;

    static constexpr int SKILL_TYPE = 4;
    static constexpr int EQU_IMG_TYPE = 7;
    static constexpr int REZEPT_TYPE = 8;
    static constexpr int LOTTERY_TYPE = 13;

    // The least quality for which selling a single item asks first.
    static constexpr int SELL_WARN = 3;

    static const std::shared_ptr<ItemTips>& getInstance();
    // Forgets the instance; for tests.
    static void reset();

    ItemTips();
    ~ItemTips() override;

    // Builds the page for data and shows the panel beside the icon whose
    // top-left corner is (iconX, iconY) on the logical stage.
    void show(const std::shared_ptr<rt::Object>& data, int iconX, int iconY, int type,
              bool isShowSource = false);
    // Stops the tap handling and any countdown; safe to run twice.
    void dispose() override;

    // Whether the weapon the shown drawing makes is owned already.
    bool checkHasOwned() const;
    static int getItemSource(const ItemVO& item);
    // Opens the source popup of the shown item row.
    void showSource();

    std::shared_ptr<ItemVO> itemVO;

    // For tests: the size of the last page and its countdown row.
    int pageWidth() const { return panelW; }
    int pageHeight() const { return panelH; }
    int timeTxtIndex() const { return timeTxtIndex_; }

private:
    friend class ItemTipsTest;

    // Pages (ItemTipsPages.cpp).
    void clearPage();
    void equPage(const EquVO& equ);
    void mateEquPage(const MateEquVO& equ);
    void itemPage(const ItemTableVO& row);
    void itemActions(const ItemTableVO& row);
    std::shared_ptr<TouchBtn> actionBtnOf(const ItemTableVO& row) const;
    void finishPage(int iconId);

    // Rows (ItemTipsPages.cpp).
    static std::string rowHtml(std::string_view text, int size, uint32_t colour);
    rt::TextField* nextField();
    rt::TextField* oneLine(std::string_view text, int size = 20, uint32_t colour = 0xFFFFFF);
    rt::TextField* wrapped(std::string_view text, uint32_t colour);
    void placeField(rt::TextField& field);
    void addSeparator();
    void removeLastSeparator();
    void priceRow(const std::shared_ptr<rt::DisplayObject>& icon, int price);
    void centreBtn(const std::shared_ptr<TouchBtn>& btn);
    void btnAtPercent(const std::shared_ptr<TouchBtn>& btn, int percent);
    void socketRow(int gem, int index);
    int growForWidth(int width);

    // Actions (ItemTips.cpp).
    void onClick(const rt::Value& target);
    void act(std::string_view btnName);
    void sell();
    void place(int iconX, int iconY);
    void startCountdown();
    void onTimeUpdate(const rt::Value& payload);
    std::string countdownText() const;
    const ItemTableVO* shownItemRow() const;
    rt::Value shownValue() const;
    static void toastFunClosed(int funId);

    std::shared_ptr<rt::Object> data_;
    std::shared_ptr<EquVO> equVO_;
    std::shared_ptr<MateEquVO> mateEquVO_;
    std::shared_ptr<PrizeVO> prizeVO_;
    std::shared_ptr<ItemTableVO> itemTableVO_;
    int type_ = OTHER;
    bool isShowSource_ = false;

    std::shared_ptr<Touch> touch_;
    int timeTxtIndex_ = -1;
    bool counting_ = false;

    int txtIndex_ = 0;
    int lineIndex_ = 0;
    std::array<std::shared_ptr<rt::DisplayObject>, 4> linesInUse_;
    std::shared_ptr<IconPic> icon_;
    std::shared_ptr<rt::DisplayObjectContainer> expBar_;
    std::array<std::shared_ptr<rt::DisplayObjectContainer>, 5> gemFrames_;
    std::array<std::shared_ptr<rt::Bitmap>, 5> gemPics_;

    static inline std::shared_ptr<ItemTips> instance_;
};
