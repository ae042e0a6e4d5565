#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/vo/GoodsVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class EquAddTableVO;
class EquTableVO;
class EquVO;
class ItemIcon;
class Touch;

namespace smithy {

// What every tab of the smithy window shares: its skin made from the smithy
// movie and laid over the window's skin while the tab is shown, a tap
// recogniser over it, the work slot's icon ("item_skin_name"), the slot's
// selection highlight and the strengthen effect. The window builds each tab
// once, sets data to the entry in the work slot and calls update; the tab
// draws from data and its models only.
class SmithyTab : public rt::Object {
public:
    static constexpr std::string_view ITEM_SKIN_NAME = "item_skin_name";
    static constexpr std::string_view TAB_SKIN_NAME = "tabMc";
    static constexpr std::string_view EFFECT_CLASS = "asset.ui.active.smithyMc.StrenEffect";
    static constexpr std::string_view EFFECT_SOUND = "sound/strengthen.mp3";
    // Life, outer attack, inner attack, outer defence, inner defence.
    static constexpr std::array<int, 5> ATTR_MSG{278, 280, 281, 282, 283};

    SmithyTab(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string_view skinClass,
              std::string_view effectClass = EFFECT_CLASS);
    ~SmithyTab() override;

    // The entry in the work slot; null for none.
    std::shared_ptr<GoodsVO> data;
    std::shared_ptr<ItemIcon> itemIcon;

    // The window enters the tab: the work slot starts empty.
    virtual void enter() { data = nullptr; }
    virtual void update() = 0;
    virtual void show();
    virtual void hide();
    // Highlights the work slot until the finger is next lifted.
    virtual void addSelect();
    void playItemEffect();
    // The confirm dialog that hands a player short of ingots to the VIP window.
    static void askRecharge();

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<Touch>& touch() const { return touch_; }
    bool isShown() const { return shown_; }
    bool effectPlaying() const { return effectPlaying_; }

protected:
    virtual void onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>& target) = 0;

    // Puts the work slot's icon on the skin showing data, or takes it off.
    void drawIcon();
    // The item tips of data in the smithy's take-out context.
    void showTips();
    // The item tips of any record beside an icon, with the highlight on it.
    void tipsFor(const std::shared_ptr<rt::Object>& record, const std::shared_ptr<rt::DisplayObject>& at,
                 int context, bool mark = true);
    // The highlight over a display object until the finger is next lifted.
    void highlight(const std::shared_ptr<rt::DisplayObject>& at);
    void removeHighlight();
    std::shared_ptr<rt::TextField> text(std::string_view name) const;
    static std::shared_ptr<rt::TextField> textIn(const rt::DisplayObjectContainer* holder,
                                                 std::string_view name);
    // A piece's name with "+level" in the colour of its quality.
    static std::string pieceName(const std::string& name, int addNum, int quality);
    // Writes the non-zero values into the fields prefix1..prefix5 from the
    // first down, each "name +value"; the rest are emptied.
    void fillColumn(std::string_view prefix, const std::array<int, 5>* values);
    // Life, outer and inner attack and defence of a piece: the kind's base,
    // the washed values and the strengthen row's bonus when there is a row.
    static std::array<int, 5> equSum(const EquTableVO& kind, const EquVO& equ, const EquAddTableVO* row);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<Touch> touch_;

private:
    void onClick(const rt::Value& target);
    void onStageTouchEnd(const rt::Value&);
    void onEffectFrame(const rt::Value&);
    void stopEffect();

    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<rt::DisplayObjectContainer> effect_;
    bool shown_ = false;
    bool effectPlaying_ = false;
};

}  // namespace smithy
