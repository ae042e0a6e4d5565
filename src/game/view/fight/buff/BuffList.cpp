/*
 * Plays buff records on one role by continuation: a step either ends at once and goes on to the
 * next, or leaves an effect running and returns. In the second case the sequence moves only when
 * playNext or playNextSpecialBuff is called again. The batch and the special sequence keep
 * separate positions and end callbacks, but both act on the Buff objects in buffList.
 */
#include "game/view/fight/buff/BuffList.h"

#include <algorithm>

#include "game/view/fight/FightConfig.h"
#include "game/view/fight/buff/Buff.h"

BuffList::BuffList(FightRole& owner) : role(&owner) {}

BuffList::~BuffList() = default;

void BuffList::handleByBuffType(const std::shared_ptr<BuffReportVO>& record, const End& callBack,
                                bool together) {
    if (!record) {
        if (callBack) callBack();
        return;
    }
    switch (record->type) {
        case BuffReportVO::ADD:
        case BuffReportVO::TRIGGER: {
            auto buff = find(record->buffTableId);
            if (!buff) {
                buff = std::make_shared<Buff>(*role);
                buffList.push_back(buff);
            }
            // A buff whose effect plays moves the chain on when it ends; one
            // without an effect, or added at an attack point, goes on at once.
            const bool waits = buff->play(record, together) && !together;
            // callBack is neither stored nor passed to the buff, so in the waiting case it is
            // dropped and the batch needs a later playNext to go on.
            if (!waits && callBack) callBack();
            return;
        }
        case BuffReportVO::REMOVE: {
            auto found = std::find_if(buffList.begin(), buffList.end(), [&](const auto& b) {
                return b->buffReportVO && b->buffReportVO->buffTableId == record->buffTableId;
            });
            if (found != buffList.end()) {
                // This copy keeps the buff alive through hide once the list has let go of it.
                auto buff = *found;
                buffList.erase(found);
                buff->hide();
            }
            break;
        }
        default:
            // Updates show nothing; kinds the playback does not know are passed
            // over rather than holding the batch.
            break;
    }
    if (callBack) callBack();
}

// Replaces whatever an earlier batch had left; the end of that batch is then not called.
void BuffList::batchSelect(Records records, End playEnd) {
    buffReportVOList = std::move(records);
    playEnd_ = std::move(playEnd);
    playNext();
}

void BuffList::playNext() {
    if (!buffReportVOList.empty()) {
        auto record = buffReportVOList.front();
        // Taken out before it is played, because a record that does not wait calls playNext from
        // within handleByBuffType and would meet itself again.
        buffReportVOList.erase(buffReportVOList.begin());
        handleByBuffType(
            record, [this] { playNext(); }, false);
        return;
    }
    if (!playEnd_) return;
    // Emptied before the call, so that end may start a new batch without its playEnd_ being wiped
    // afterwards.
    auto end = std::move(playEnd_);
    playEnd_ = nullptr;
    end();
}

void BuffList::batchSelectSpecialBuff(bool isNoskill, bool isGiddy, End end) {
    specialArr_ = {isNoskill, isGiddy};
    specialIndex_ = 0;
    specialPlayEnd_ = std::move(end);
    playNextSpecialBuff();
}

// A replayed buff whose effect cannot end the sequence (none in its row, or
// a set that cannot be shown) goes on at once, as for a flag without a buff.
void BuffList::playNextSpecialBuff() {
    while (!specialArr_.empty()) {
        if (specialIndex_ >= specialArr_.size()) {
            specialArr_.clear();
            auto end = std::move(specialPlayEnd_);
            specialPlayEnd_ = nullptr;
            if (end) end();
            return;
        }
        // For (false, true) the first pass hides the silence buff, if there is one, and the second
        // replays the stun buff. The index moves on before play, so the call that resumes the
        // sequence finds 2 and runs the end.
        const bool flag = specialArr_[specialIndex_];
        const int attr = specialIndex_ == 0 ? FightConfig::NO_SKILL : FightConfig::GIDDY;
        ++specialIndex_;
        auto buff = firstOfAttr(attr);
        if (flag && buff && buff->buffReportVO) {
            if (buff->play(buff->buffReportVO, false, true)) return;
        } else if (!flag && buff) {
            buff->hide();
        }
    }
}

bool BuffList::isCrazy() const {
    return std::any_of(buffList.begin(), buffList.end(), [](const auto& b) {
        return b->buffReportVO &&
               FightConfig::has(FightConfig::SELF_TEAM_BUFF_ID, b->buffReportVO->buffTableId);
    });
}

void BuffList::removeBuffIcon(const BuffReportVO& record) {
    if (auto buff = find(record.buffTableId)) buff->clearIcon();
}

std::shared_ptr<Buff> BuffList::find(int buffTableId) const {
    for (const auto& buff : buffList) {
        if (buff->buffReportVO && buff->buffReportVO->buffTableId == buffTableId) return buff;
    }
    return nullptr;
}

std::shared_ptr<Buff> BuffList::firstOfAttr(int attr) const {
    for (const auto& buff : buffList) {
        if (buff->attr() == attr) return buff;
    }
    return nullptr;
}

void BuffList::clear() {
    // The hiding works on a local list while the member is already empty. Neither end is run, and
    // with specialArr_ empty a late playNextSpecialBuff does nothing.
    auto buffs = std::move(buffList);
    buffList.clear();
    for (const auto& buff : buffs) buff->hide();
    buffReportVOList.clear();
    playEnd_ = nullptr;
    specialArr_.clear();
    specialPlayEnd_ = nullptr;
}
