#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

class ApplyFrame;
class BuffDrugIcon;
class DesktopBtn;
class Direction;
class ExpBar;
class FastTaskMainFrame;
class HeadFrame;
class MainBar;
class QueueMain;
class SmallMap;

// The heads-up display over the world: one container that owns every piece
// of the display, builds them once in a fixed order, starts and stops them
// when the world comes to the front or leaves it, picks the main bar's mode
// by the kind of scene and passes size changes on.
//
// The UI root makes it once, with the world's first start-up, and calls
// start before it shows it with the world (layer 2) or the world boss
// (layer 8), stop when another layer replaces them. InfoEvent reads `state`
// to know whether its popups may show now. The layer takes no taps itself;
// its pieces do.
class FixedLayer : public rt::Sprite {
public:
    static constexpr int OPEN = 1;
    static constexpr int CLOSE = 2;

    FixedLayer();

    void start();
    void stop();
    void align();
    // The role was sent home from the guild battlefield.
    void outFromLeagueWar();
    // Takes off the equipment cards the reward display leaves here.
    void clearEqu();

    // 0 until the first start, then OPEN or CLOSE.
    int state = 0;

    std::shared_ptr<MainBar> mainBar;
    std::shared_ptr<ExpBar> expBar;
    std::shared_ptr<HeadFrame> headFrame;
    std::shared_ptr<SmallMap> smallMap;
    std::shared_ptr<Direction> direction;
    std::shared_ptr<ApplyFrame> applyFrame;
    std::shared_ptr<QueueMain> queueMain;
    std::shared_ptr<DesktopBtn> desktopBtn;
    std::shared_ptr<FastTaskMainFrame> fastTaskMainFrame;
    std::shared_ptr<BuffDrugIcon> buffDrugIcon;
    std::shared_ptr<BuffDrugIcon> hpBagIcon;

private:
    std::shared_ptr<rt::DisplayObjectContainer> self();
    void onMainBarOpen(const rt::Value& open);
};
