#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Point.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class Touch;
// The main bar in the bottom-right corner: one toggle button that fans out
// the buttons of the open main functions, a bottom row (task to bag) and a
// right column (system, go home, instance). Which buttons exist follows
// FunOpenData; closed functions leave no gaps. A function a guide opens
// flies in from the middle of the screen and bobs until the guide sends
// "main_bar_fun_open_over", then the fan opens without the outside-touch
// watch so the guide can point at the new button (getBtnXY).
//
// Made once by the fixed layer; the instance screen borrows it with
// start(itself, MODE_INSTANCE) and the fixed layer's next start takes it
// back. Before the skin movie "mainBar" is in, start only stores its
// arguments; a movie that fails leaves the bar inert.
class MainBar : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.MainBar";
    static constexpr std::string_view PORTRAIT_CLASS = "asset.ui.fixed.mainBar.Role_";
    static constexpr int MODE_FIXED = 1;
    static constexpr int MODE_INSTANCE = 2;
    static constexpr int MODE_LEAGUE_WAR = 3;
    static constexpr int MODE_BOSS = 4;
    static constexpr EventName FUN_OPEN_OVER = "main_bar_fun_open_over";
    static constexpr EventName MAIN_BAR_OPEN_OR_CLOSE = "main_bar_open";
    static constexpr int TWEEN_MS = 200;
    static constexpr int FINISH_TWEEN_MS = 600;
    static constexpr int BOB_MS = 400;
    static constexpr int BOB_HEIGHT = 16;
    static constexpr int WATCH_DELAY_MS = 50;
    // The fly-in's button fades in after this frame of the effect.
    static constexpr int EFFECT_FADE_FROM = 22;

    struct FunButton {
        int id;
        std::string_view name;
    };
    static constexpr FunButton OPEN_FUN_LIST[] = {
        {10100, "taskBtn"},   {10200, "socialBtn"},  {10300, "lineupBtn"}, {10400, "acuBtn"},
        {10500, "skillBtn"},  {10600, "itemBtn"},    {10700, "goHomeBtn"}, {10800, "instanceBtn"},
        {30601, "systemBtn"}, {10900, "partnerBtn"}, {11000, "leagueBtn"}, {20201, "smithyBtn"},
        {21201, "house"}};
    // Slot order of the bottom row, then of the right column.
    static constexpr std::string_view BTN_INDEX[] = {"taskBtn", "leagueBtn", "socialBtn",  "lineupBtn",
                                                     "acuBtn",  "skillBtn",  "partnerBtn", "itemBtn"};
    static constexpr std::string_view BTN_INDEX_2[] = {"systemBtn", "goHomeBtn", "instanceBtn", "smithyBtn",
                                                       "house"};

    // Held by the fixed layer; weak, so the layer's end (at exit too) is the bar's.
    static inline std::weak_ptr<MainBar> instance;

    explicit MainBar(rt::DisplayObjectContainer& parent);
    ~MainBar() override;

    static std::string skinUrl();

    void start(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int mode);
    void stop() {}
    void align();
    // Where the guide's hand (isHand) or the corner of its highlight goes
    // for a button, in the UI root's logical pixels; none when the button is
    // not in the current layout.
    std::optional<rt::Point> getBtnXY(std::string_view name, bool isHand) const;

    void openThis(bool watchOutside);
    void closeThis();

    int mode = MODE_FIXED;
    bool isOpen = false;
    bool isOpening = false;
    bool needOpenOver = false;
    std::string openIng;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    // The current layout's target of a button, if it has one.
    std::optional<rt::Point> targetOf(std::string_view name) const;

private:
    struct Slot {
        std::shared_ptr<rt::DisplayObject> btn;
        rt::Point target;
    };

    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void readGeometry();
    std::shared_ptr<rt::DisplayObject> part(std::string_view name) const;
    void layout(bool leagueWar);
    void placePortrait();
    void onClick(const rt::Value& target);
    void clickPart(const std::string& name);
    void goHome();
    void league();
    void onFunOpen(const rt::Value& id);
    void onFunHideOpen(const rt::Value& id);
    void onFunOpenOver(const rt::Value&);
    void onEffectFrame(const rt::Value&);
    void bob(const rt::Value& up);
    void finish();
    void startWatch();
    void stopWatch();
    void onStageTouch(const rt::Value& target);
    void onCloseTweenEnd(const rt::Value& btn);

    rt::DisplayObjectContainer* home_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> btn_;
    std::vector<std::pair<std::string, std::shared_ptr<rt::DisplayObject>>> funBtns_;
    std::vector<Slot> btnList_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::Bitmap> portrait_;
    int portraitStyle_ = -1;
    std::shared_ptr<rt::MovieClip> effect_;
    std::shared_ptr<rt::DisplayObject> flying_;
    double initX = 0, initY = 0, botY = 0, rightX = 0, xGap = 0, yGap = 0;
    uint64_t watchTimer_ = 0;
    bool watching_ = false;
    bool effectListening_ = false;
};
