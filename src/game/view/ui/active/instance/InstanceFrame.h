#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseProgressBar;
class DungeonsInfoFrame;
class InstanceTile;
class ActiveSkinLoad;
class QvSound;
class SweepPointTips;
class TouchList;
class Touch;

// The full-screen window of instances: one page per chapter that holds an
// open instance, with the header of portrait, level, vitality, sweep points
// and ingots. A tap on an instance opens its detail popup in the mode last
// chosen for it; the window follows the fights of a run and opens the boss
// cards after each won fight. Requests for a chapter or a detail made while
// the skin loads are carried out by the first show.
class InstanceFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.InstanceMc";
    static constexpr std::string_view POSITIONS_FILE = "config/instance.xml";
    static constexpr std::string_view MUSIC = "sound/instanceMap.mp3";
    static constexpr int NEXT_CHAPTER_MSG = 833;
    static constexpr int TITLE_REVEAL_FRAMES = 40;
    static constexpr int TITLE_FADE_FRAMES = 60;
    static constexpr int INSTANCE_FIGHT = 1;

    // Instance id to its picture's place on its chapter page.
    static inline std::map<int, std::pair<int, int>> xmlPool;
    // The page the player was on, for the next opening.
    static inline int currTileId = 0;

    explicit InstanceFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host);
    ~InstanceFrame() override;

    static std::string skinUrl();
    static std::string positionsUrl();
    // Reads the positions file's children: id, iconX and iconY each; a child
    // without a whole id is left out.
    static void readPositions(std::string_view text);
    static bool getIsSweep();

    void show() override;
    void hide() override;
    void align() override;

    void gotoPage(int instanceId, bool isGoto = true);
    void showDungeonsInfoFrame(const rt::Value& o);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<DungeonsInfoFrame>& infoFrame() const { return info_; }
    std::shared_ptr<InstanceTile> currentTile() const;
    int gotoInstanceId() const { return gotoInstanceId_; }
    // A detail request held until the skin is in.
    const rt::Value& heldInfo() const { return obj_; }
    bool isShown() const { return shown_; }

private:
    void onPositions(const rt::Value& bytes);
    void loadSkin();
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void listen(bool on);
    void refresh();
    void writeHeader();
    void goToChapter();
    void playTitle();
    void stopTitle();
    void openBossCards();
    void openInfo(int id, int mode);

    void onClick(const rt::Value& target);
    void onBegin(const rt::Value&);
    void onEnd(const rt::Value&);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onPageTurn(const rt::Value&);
    void onPass(const rt::Value&);
    void onInFight(const rt::Value&);
    void onFightOver(const rt::Value& result);
    void onPassDrop(const rt::Value&);
    void onStartOrStop(const rt::Value& on);
    void onHeader(const rt::Value&);
    void onTask(const rt::Value&);
    void onInfoShow(const rt::Value&);
    void onGoOnSweep(const rt::Value&);
    void onTitleFrame(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> host_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> bigFrame_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<DungeonsInfoFrame> info_;
    std::shared_ptr<SweepPointTips> tips_;
    std::unique_ptr<BaseProgressBar> vitBar_;
    std::unique_ptr<ActiveSkinLoad> skinLoad_;
    std::shared_ptr<QvSound> music_;
    std::shared_ptr<rt::MovieClip> title_;
    std::shared_ptr<rt::Sprite> titleMask_;
    // The main and experience bars place themselves in stage coordinates.
    std::shared_ptr<rt::Sprite> barHolder_;
    std::weak_ptr<rt::DisplayObject> pressed_;
    rt::Value obj_;
    int currentTileId_ = 1;
    int gotoInstanceId_ = 0;
    int titleFrame_ = 0;
    bool isNeedGoto_ = false;
    bool iFlag_ = false;
    bool showing_ = false;
    bool shown_ = false;
    bool loadingPositions_ = false;
    bool watchingFight_ = false;
};
