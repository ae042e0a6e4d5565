#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/vo/fightReport/BuffReportVO.h"

class Buff;
class FightRole;

// The buffs shown on one fight role and the playing of buff records on it:
// one record at a time, a sequenced batch (each record waits for the effect
// of the one before), or the stun and silence sequence an attacker replays
// before it acts. A batch and the sequence may run at once; each continues
// on its own.
//
// Made with its role and owned by it; it holds at most one Buff per buff id.
class BuffList {
public:
    using Records = std::vector<std::shared_ptr<BuffReportVO>>;
    using End = std::function<void()>;

    explicit BuffList(FightRole& owner);
    ~BuffList();

    FightRole* role;
    std::vector<std::shared_ptr<Buff>> buffList;
    Records buffReportVOList;

    void handleByBuffType(const std::shared_ptr<BuffReportVO>& record, const End& callBack, bool together);
    void batchSelect(Records records, End playEnd);
    void playNext();
    void batchSelectSpecialBuff(bool isNoskill, bool isGiddy, End end);
    void playNextSpecialBuff();
    // Holds a buff that turns the role against its own team.
    bool isCrazy() const;
    void removeBuffIcon(const BuffReportVO& record);
    // The first buff of that id, or null.
    std::shared_ptr<Buff> find(int buffTableId) const;
    void clear();

private:
    std::shared_ptr<Buff> firstOfAttr(int attr) const;

    End playEnd_;
    // Silence then stun; empty when no sequence is under way.
    std::vector<bool> specialArr_;
    size_t specialIndex_ = 0;
    End specialPlayEnd_;
};
