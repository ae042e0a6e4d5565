#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ActiveSkinLoad;
class LineupFrame;
class NineGridFrame;
class TeamFrame;
class LineupVO;
class LookFrame;
class PopupSkinLoad;
class Touch;
// The lineup window: the player's formations, the one shown with its header
// (team strength, partners and teammates placed, all counted on the
// formation in use), and the buttons to close, to use the formation shown
// and to read the help. Edits stay on the formation (needSend) until a close
// or a tap in the formation list sends them.
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<LineupMainFrame>());
//
// The frame host makes one instance and shows and hides it; each showing
// starts from the formation in use. The window holds the look popup that
// the member tip opens for a partner.
class LineupMainFrame : public rt::Object, public IChildFrame {
public:
    static constexpr EventName SET_GRID_ENABLE = "set_nine_grid_enable_lineup_frame";
    static constexpr EventName TOUCH_MOVE = "touch_move_nine_grid_lineup_frame";
    static constexpr EventName TOUCH_END = "touch_end_nine_grid_lineup_frame";
    static constexpr EventName UPDATE_FRAME = "update_lineup_frame";
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.LineupMc";
    static constexpr int HELP_ID = 104001;
    static constexpr int MSG_STRENGTH = 847, MSG_PARTNERS = 848, MSG_TEAMERS = 849;

    static std::string URL();

    explicit LineupMainFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~LineupMainFrame() override;

    void show() override;
    void hide() override;
    void align() override;
    void update(const std::shared_ptr<LineupVO>& lineupVo);

    // The most partners the formation in use may hold, by the functions open.
    static int partnerLimit();

    std::shared_ptr<LineupVO> lineupVo;
    std::shared_ptr<LookFrame> lookFrame;
    std::shared_ptr<LineupFrame> lineupFrame;
    std::shared_ptr<NineGridFrame> nineGridFrame;
    std::shared_ptr<TeamFrame> teamFrame;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void build();
    void onClick(const rt::Value& target);
    void onUpdateFrame(const rt::Value& vo);
    void onData(const rt::Value&);
    void onHideFinger(const rt::Value&);
    void onGridEnable(const rt::Value& b);
    void onGridMove(const rt::Value& target);
    void onGridEnd(const rt::Value& target);
    void removeFinger();
    void setHeader();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::Shape> lookBg_;
    std::shared_ptr<rt::MovieClip> slipMc_;
    std::shared_ptr<Touch> touch_;
    std::unique_ptr<ActiveSkinLoad> skinLoad_;
    std::unique_ptr<PopupSkinLoad> shareLoad_;
};
