#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueWarQueueFrame;
class QueueFrame;
class QueueSlidePanel;
class Touch;
// The tab at the left edge of the world's heads-up display, half-way down:
// the door that brings in the current panel by a tap or a drag to the right,
// and the help button beside it. The current panel is the guild-war panel on
// the guild battlefield and the queue panel everywhere else; it changes when
// the role enters the war or is teleported. A help button loops a highlight
// until the player has tapped it once, remembered in the local store.
//
// The fixed layer makes one and owns it. Everything but the empty tab is
// built once the movie "queue" is in; a movie that does not load leaves the
// tab empty and off the screen, logged.
class QueueMain : public rt::Object {
public:
    static constexpr std::string_view DOOR = "doorMc";
    static constexpr std::string_view HELP_BTN = "helpBtn";
    static constexpr std::string_view WAR_HELP_BTN = "warhelpBtn";
    static constexpr std::string_view HELP_KEY = "helpSelectClick";
    static constexpr std::string_view WAR_HELP_KEY = "warhelpSelectClick";
    static constexpr int HELP_FUN_ID = 40101;
    static constexpr int WAR_HELP_ID = 119002;
    static constexpr double DRAG_IN = 50;

    explicit QueueMain(rt::DisplayObjectContainer& parent);
    ~QueueMain() override;

    static std::string skinUrl();

    void setHide(bool b);
    void align();
    static void removeSp(const std::shared_ptr<rt::DisplayObject>& sp);

    const std::shared_ptr<rt::Sprite>& tab() const { return tab_; }
    const std::shared_ptr<QueueFrame>& queueFrame() const { return queueFrame_; }
    const std::shared_ptr<LeagueWarQueueFrame>& warFrame() const { return warFrame_; }
    QueueSlidePanel* currentPanel() const { return current_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& currentHelpBtn() const { return currentHelp_; }
    const std::shared_ptr<rt::MovieClip>& selectMc() const { return selectMc_; }

private:
    void onLoaded(const rt::Value& ok);
    void build();
    void choosePanel();
    void showHelpBtn();
    void onFunOpen(const rt::Value& id);
    void onSwitch(const rt::Value& = rt::Value());
    void onClick(const rt::Value& target);
    void onMoveBegin(const rt::Value&);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onPanelShow(const rt::Value&);
    void onPanelHide(const rt::Value&);
    void clickHelp(std::string_view key);

    rt::DisplayObjectContainer* parent_;
    std::shared_ptr<rt::Sprite> tab_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<QueueFrame> queueFrame_;
    std::shared_ptr<LeagueWarQueueFrame> warFrame_;
    QueueSlidePanel* current_ = nullptr;
    std::shared_ptr<rt::DisplayObjectContainer> door_, helpBtn_, warHelpBtn_, currentHelp_;
    std::shared_ptr<rt::MovieClip> selectMc_;
    double nowX_ = 0;
    bool isHide_ = false;
    bool waiting_ = false;
};
