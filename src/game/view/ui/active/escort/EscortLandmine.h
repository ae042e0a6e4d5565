#pragma once

#include <functional>
#include <map>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class EscortLandmineEventTableVO;
class Turn;
// The board of an escort run: its face-down cases ("case_" 0, 1, ... each
// with a "landmine" clip), the event behind every case turned so far, and
// the flip that shows one. Cases are numbered from 0 here and from 1 in the
// server's messages. The board asks for no fight: a fight event's fight is
// started by the server, and the board only closes the fight layer when
// its playback ends.
//
//     landmine.setMcSize(board);
//     landmine.turnOne(row, index);   // flip, toast, report to the server
class EscortLandmine : public rt::Object {
public:
    static constexpr double TURN_FLAT = 0.000091552734375;
    static constexpr int TURN_FRAMES = 10;

    // The picture (1 to 7) of an event id: the id itself up to 7, then the
    // kinds 4 to 7 in turn.
    static int kindOf(int eventId);
    // Kinds 4 and 7 bring a fight.
    static bool isFight(int kind) { return kind == 4 || kind == 7; }

    EscortLandmine();
    ~EscortLandmine() override;

    void setMcSize(std::shared_ptr<rt::DisplayObjectContainer> board);
    void clear();
    void clearLandmineStage();
    // Opens the cases of a run in progress: entries [case number from 1,
    // event id]; an entry of another form or out of the board is dropped.
    void restore(const rt::Value& list);
    // Turns case index over to show row's event, toasts its text and tells
    // the server. onFight hears it when the event is a fight, whose fight is
    // then on its way.
    void turnOne(std::shared_ptr<EscortLandmineEventTableVO> row, int index);
    // Stops a flip or an animation under way, as the window closes.
    void stop();

    int caseCount() const;
    std::shared_ptr<rt::MovieClip> landmineOf(int index) const;

    // Event id by case index, for the cases turned.
    std::map<int, int> landmineStage;
    // The kind of the case turned last; 4 (a fight) until one is turned,
    // so a first board change needs no animation.
    int calculation = 4;
    std::function<void()> onFight;

private:
    void halfTurned(const std::shared_ptr<EscortLandmineEventTableVO>& row, int index);
    void turned(const std::shared_ptr<EscortLandmineEventTableVO>& row, int index);
    void onSurprise(const rt::Value&);
    void report();
    void showFace(int index, int kind);

    std::shared_ptr<rt::DisplayObjectContainer> board_;
    std::shared_ptr<Turn> turn_;
    std::shared_ptr<rt::MovieClip> surprise_;
    std::shared_ptr<EscortLandmineEventTableVO> reportRow_;
    int reportIndex_ = -1;
};
