#pragma once

#include <memory>
#include <vector>

#include "game/view/fight/scene/drop/Drop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightRole;

// The prizes a fallen role lets fall, one Drop per prize of its seat in the
// current round report, played strictly one after another: each landing's
// "NEXT_PLAY" starts the next. The event is shared by every role's list, so
// a list starts its drop n only once its own drop n - 1 has landed, and
// another role's landing never moves it on.
//
// Owned by its fight role, which clears it when it leaves the fight.
class DropList : public rt::Object {
public:
    ~DropList() override;

    void init(const FightRole& role);
    void startDrop();
    void clear();

    std::vector<std::shared_ptr<Drop>> drops;

private:
    void onNextPlay(const rt::Value& payload);
    void stopListening();
};
