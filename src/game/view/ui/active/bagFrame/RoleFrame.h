#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/active/bagFrame/ItemIcon.h"
#include "game/view/ui/base/BarAddTextProgress.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class PositiveRole;

// The role panel of the bag window, shown by default: the player's figure,
// name, guild, sect, badges, scores, teammate, experience and the eight worn
// equipment slots. A tap on a worn piece opens its tips, a double tap takes
// it off, a drag onto the bag grid takes it off into the cell under the
// finger; equipment dragged from the grid and lifted over the panel is worn.
// The panel tells taps apart itself at the release: its recogniser listens
// to presses, releases, moves and double taps only. Equipment itself is the
// equipment model's; the panel only calls it.
class RoleFrame : public rt::Object, public IChildFrame {
public:
    static constexpr EventName DRAG_ROLE_FRAME = "drag_role_frame";
    static constexpr int SLOTS = 8;
    static constexpr int ITEM_ICON_SIZE = 90;

    ~RoleFrame() override;

    void init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
              const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    void show() override;
    void hide() override;
    void align() override {}

    // The slot whose square holds a point of the inner clip, -1 for none or
    // an empty slot.
    int slotAt(double x, double y) const;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& inner() const { return mc_; }
    const std::shared_ptr<Touch>& touch() const { return touch_; }
    const std::shared_ptr<ItemIcon>& slot(int i) const { return icons_[i]; }
    const std::shared_ptr<rt::DisplayObject>& selected() const { return selected_; }

private:
    void setText(std::string_view name, const std::string& text, bool html = false);
    void updateName();
    void updateExp();
    void updateScore();
    void updatePractice();
    void updateTeam();
    void updateSlots();
    void updateVip();
    void updateFigure();

    void onLv(const rt::Value&) { updateName(); }
    void onExp(const rt::Value&) { updateExp(); }
    void onScore(const rt::Value&) { updateScore(); }
    void onPractice(const rt::Value&) { updatePractice(); }
    void onTeam(const rt::Value&) { updateTeam(); }
    void onVip(const rt::Value&) { updateVip(); }
    void onWeapon(const rt::Value&) { updateFigure(); }
    void onWear(const rt::Value&) { updateSlots(); }
    void listen(bool on);

    void onBegin(const rt::Value&);
    void onEnd(const rt::Value& target);
    void onDoubleClick(const rt::Value&);
    void onMoveBegin(const rt::Value&);
    void onMove(const rt::Value&) {}
    void onDragItemFrame(const rt::Value&);
    void onStageEnd(const rt::Value& payload);
    void onTipsHide(const rt::Value&);

    void showSelected(int slot);
    void hideSelected();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> mc_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::shared_ptr<PositiveRole> figure_;
    std::shared_ptr<rt::DisplayObject> vipMc_;
    BarAddTextProgress expBar_;
    std::array<std::shared_ptr<ItemIcon>, SLOTS> icons_;
    int dragId = -1;
    bool isDouble = false;
};
