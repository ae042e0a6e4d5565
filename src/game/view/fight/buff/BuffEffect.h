#pragma once

#include <memory>

#include "game/data/table/tableVO/BuffTableVO.h"
#include "game/data/vo/fightReport/BuffReportVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class EffectView;
class FightRole;

// The animation of a buff on its role, drawn over the body and the bar and
// mirrored with the role. It runs one animation at a time: a request made
// while one runs waits (a later request replaces it) and plays when the
// running one ends. At the end a persistent buff (stun, silence and the
// like) keeps looping on the role until hidden; any other disappears.
//
// The end of an animation moves on the chain that played it: the role's
// stun and silence sequence or its ordinary buff chain; one added at an
// attack point moves nothing. A request that replaces a waiting one takes
// over the chains that one owed a signal, so no chain is left waiting.
class BuffEffect : public rt::Object {
public:
    BuffEffect();
    ~BuffEffect() override;

    // Answers whether a chain will be moved on when this request ends: false
    // for a set that cannot be shown, which ends at once.
    bool play(const std::shared_ptr<BuffReportVO>& record, const std::shared_ptr<BuffTableVO>& row,
              bool together, bool special, FightRole& role);
    void hide();

    bool isEnd = true;
    std::shared_ptr<EffectView> skin;

private:
    struct Request {
        std::shared_ptr<BuffReportVO> record;
        std::shared_ptr<BuffTableVO> row;
        bool signalChain = false;
        bool signalSpecial = false;
        FightRole* role = nullptr;
    };

    bool start(const Request& request);
    void onPlayEnd(const rt::Value&);

    Request running_;
    Request waiting_;
    bool hasWaiting_ = false;
    bool listening_ = false;
};
