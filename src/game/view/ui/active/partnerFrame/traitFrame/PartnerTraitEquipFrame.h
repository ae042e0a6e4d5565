#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class PartnerVO;
class PopupSkinLoad;
class Touch;
class TouchList;
class TraitBagFrameTile;
class TraitItemTips;
class TraitPartnerFrameTile;
class TraitSwallowFrame;
// The trait tab of the partner window: a partner list, the chosen partner's
// eight grooves and the paged trait bag. Grooves and bag cells are unlocked
// for ingots, traits go into grooves and out again through the tooltip's
// buttons or by dragging (a long press lifts an icon), bag traits are sold,
// and the swallow panel opens for a trait. Everything it shows lives in
// TraitData; the tab asks it to send and redraws when it calls back.
//
// The partner window makes one, with its own skin as parent, and calls show
// with the partner chosen on its partner tab (or none) and hide when another
// tab is chosen. The tab's skin comes from its own movie; a show before it
// has loaded is carried out when it arrives.
class PartnerTraitEquipFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.partner.TraitEquipMc";
    static constexpr std::string_view SKIN_FILE = "partnerTrait.skn";
    static constexpr std::string_view FLAG_CLASS = "asset.ui.active.partner.GrooveFlagMc";
    static constexpr std::string_view SELECT_CLASS = "asset.ui.FangKuangtouXiangGuang";
    static constexpr int GROOVEMAXNUM = 8;
    static constexpr int TILE_WIDTH_NUM = 2;
    static constexpr int TILE_HEIGHT_NUM = 4;
    static constexpr int ITEM_TILE_WIDTH = 101;
    static constexpr int ITEM_TILE_HEIGHT = 101;
    static constexpr int SPACE = 55;
    static constexpr int CELL_ALL_NUM = 16;
    static constexpr double UP_ICON_TIME = 300;
    // Kinds of the swallow request's payload.
    static constexpr int KIND_GROOVE = 1;
    static constexpr int KIND_BAG = 2;

    explicit PartnerTraitEquipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& windowSkin);
    ~PartnerTraitEquipFrame() override;

    void show(const std::shared_ptr<PartnerVO>& vo = nullptr);
    void hide();
    void selectMate(const std::shared_ptr<PartnerVO>& vo);
    // The partner chosen last here or handed in; null until then.
    std::shared_ptr<PartnerVO> getClickPartnerInfo() const { return clicked_; }

    static std::string skinUrl();

    // The confirmations' no-prompt flags, for the life of the process.
    static inline bool isNotPromptCell = false;
    static inline bool isNotPromptGroove = false;
    // Forgets the flags; for tests.
    static void reset();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& partnerList() const { return partnerList_; }
    const std::shared_ptr<TouchList>& bagList() const { return bagList_; }
    const std::shared_ptr<TraitSwallowFrame>& swallowFrame() const { return swallow_; }
    const rt::Value& grooveSet() const { return grooveSet_; }
    bool isShown() const { return shown_; }
    bool isDragging() const { return dragging_; }
    // The bag page on screen.
    int page() const;
    std::shared_ptr<rt::DisplayObjectContainer> grooveIcon(int i) const;
    std::shared_ptr<rt::DisplayObject> grooveLock(int i) const;
    std::shared_ptr<rt::DisplayObject> grooveFlag(int i) const;
    std::shared_ptr<TraitBagFrameTile> bagTile() const;
    std::shared_ptr<TraitPartnerFrameTile> partnerTileOf(int serverId) const;
    const std::shared_ptr<rt::DisplayObject>& selectFrame() const { return selectFrame_; }

private:
    // What a touched object is: a bag cell ("icon_" / "lock_" of a page
    // tile), a groove ("equipIcon_" / "equipLock_"), a partner tile, or none.
    enum class Part { NONE, BAG_ICON, BAG_LOCK, GROOVE_ICON, GROOVE_LOCK, PARTNER };
    struct Hit {
        Part part = Part::NONE;
        int index = -1;
        std::shared_ptr<rt::DisplayObject> object;
        std::shared_ptr<TraitBagFrameTile> pageTile;
        std::shared_ptr<TraitPartnerFrameTile> partnerTile;
    };
    enum class Scroll { NONE, PARTNERS, BAG };
    enum class Source { BAG, GROOVE };

    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void build();
    void buildGrooves();
    Hit hitOf(const rt::Value& target) const;
    int pageOf(const std::shared_ptr<TraitBagFrameTile>& tile) const;
    rt::Value cellAt(int page, int index) const;
    rt::Value wornAt(int groove) const;

    // Drawing.
    void drawPartners();
    void drawBag();
    void drawMoney(const rt::Value& = {});
    void drawGrooves();
    void placeSelectFrame();
    void onPartnerPage(const rt::Value&);

    // Taps.
    void onClick(const rt::Value& target);
    void tapPartner(const std::shared_ptr<TraitPartnerFrameTile>& tile);
    void tapBagIcon(const Hit& hit);
    void tapGrooveIcon(int groove);
    void tapBagLock(const Hit& hit);
    void tapGrooveLock(int groove);
    void openBagCell(int page, int index);
    void openGroove();
    void highlight(const std::shared_ptr<rt::DisplayObject>& icon);
    void removeHighlight(const rt::Value& = {});

    // Tooltip requests and the swallow panel.
    void showTips(const rt::Value& record, const std::shared_ptr<rt::DisplayObject>& icon, int mode);
    void listenRequests(bool fix, bool unfix, bool sell, bool eat);
    void onFix(const rt::Value& id);
    void onUnfix(const rt::Value& id);
    void onSell(const rt::Value& payload);
    void onEatOpen(const rt::Value& payload);
    void onEatFrameDoor(const rt::Value& worn);
    void onEatOver(const rt::Value&);
    void onEatTips(const rt::Value& payload);
    void listenSwallow(bool on);
    void fixTrait(int traitId);

    // Requests behind the busy indicator; the model answers through the
    // returned callback once.
    std::function<void(const std::string&, bool, bool, bool)> callBack();
    void refreshSet();

    // Drag and drop and the two lists' scrolling.
    void onBegin(const rt::Value& target);
    void onMoveBegin(const rt::Value&);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value& target);
    void onLongPress();
    void cancelLongPress();
    void endDrag();
    void drop(const Hit& target);
    void dropFromBag(const Hit& target);
    void dropFromGroove(const Hit& target);
    TouchList* scrolledList() const;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> grooveMc_;
    std::shared_ptr<TouchList> partnerList_;
    std::shared_ptr<TouchList> bagList_;
    std::shared_ptr<Touch> touch_;
    std::array<std::shared_ptr<BaseIcon>, GROOVEMAXNUM> grooveIcons_;
    std::array<std::shared_ptr<rt::DisplayObject>, GROOVEMAXNUM> grooveLocks_;
    std::array<std::shared_ptr<rt::DisplayObject>, GROOVEMAXNUM> grooveFlags_;
    std::shared_ptr<rt::DisplayObject> selectFrame_;
    std::shared_ptr<rt::DisplayObject> highlight_;
    std::shared_ptr<TraitItemTips> tips_;
    std::shared_ptr<TraitSwallowFrame> swallow_;
    rt::Value pages_ = rt::Value::array();

    std::shared_ptr<PartnerVO> currentMateData_;
    std::shared_ptr<PartnerVO> clicked_;
    int serverId_ = 0;
    rt::Value grooveSet_ = rt::Value::null();
    bool shown_ = false;
    bool built_ = false;
    bool pendingShow_ = false;
    std::shared_ptr<PartnerVO> pendingVo_;

    int eaterId_ = 0;
    int eaterKind_ = KIND_BAG;

    rt::RunLoop::Id upIconId_ = 0;
    bool dragging_ = false;
    bool listMoving_ = false;
    Source source_ = Source::BAG;
    int sourceIndex_ = -1;
    rt::Value dragRecord_;
    std::shared_ptr<BaseIcon> dragIcon_;
    Scroll scroll_ = Scroll::NONE;
};
