/*
 * Plays buff animations one after another on a single skin and tells the role's buff list when
 * each is over. play either starts a request or parks it in the one waiting slot; PLAY_END brings
 * onPlayEnd, which sends the owed signals and then starts the parked request. isEnd says whether
 * the skin is free for a new start.
 */
#include "game/view/fight/buff/BuffEffect.h"

#include "engine/gpu/texture/TextureData.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/buff/BuffList.h"
#include "game/view/fight/scene/EffectView.h"
#include "game/view/fight/scene/FightRole.h"

BuffEffect::BuffEffect() : skin(std::make_shared<EffectView>()) {}

BuffEffect::~BuffEffect() {
    // The listener is bound to this object, while the skin is shared and can outlive it.
    if (listening_) skin->removeEventListener(Sprite3D::PLAY_END, rt::listener(this, &BuffEffect::onPlayEnd));
}

bool BuffEffect::play(const std::shared_ptr<BuffReportVO>& record, const std::shared_ptr<BuffTableVO>& row,
                      bool together, bool special, FightRole& role) {
    Request request{record, row, !together && !special, special, &role};
    if (!isEnd) {
        if (hasWaiting_) {
            request.signalChain = request.signalChain || waiting_.signalChain;
            request.signalSpecial = request.signalSpecial || waiting_.signalSpecial;
        }
        waiting_ = request;
        hasWaiting_ = true;
        // Speaks only for the caller's own request, not for signals inherited from the one it
        // replaced.
        return !together || special;
    }
    return start(request);
}

bool BuffEffect::start(const Request& request) {
    auto texture = FightLoad::effectTexture(request.row->effect);
    auto self = std::static_pointer_cast<DisplayObject3D>(skin);
    // A set that is missing, or too short to ever wrap (and so to end),
    // shows nothing and holds no chain: the caller goes on.
    if (!texture || texture->frames().size() < 2) return false;
    isEnd = false;
    running_ = request;
    skin->scaleX = 2;
    skin->scaleY = 2;
    skin->x = 0;
    skin->y = 0;
    skin->setup(texture);
    skin->setIsPlaying(true);
    if (!listening_) {
        listening_ = true;
        skin->addEventListener(Sprite3D::PLAY_END, rt::listener(this, &BuffEffect::onPlayEnd));
    }
    request.role->addChild(self);
    return request.signalChain || request.signalSpecial;
}

void BuffEffect::onPlayEnd(const rt::Value&) {
    // An end that arrives after hide is ignored.
    if (isEnd) return;
    isEnd = true;
    listening_ = false;
    skin->removeEventListener(Sprite3D::PLAY_END, rt::listener(this, &BuffEffect::onPlayEnd));
    // Copied and cleared before any signal goes out, because playNext may start this effect again
    // and fill running_ anew.
    const Request ended = running_;
    running_ = {};
    const int attr = ended.row ? ended.row->attr : 0;
    // A persistent effect keeps its skin, but with the listener gone its further loops signal
    // nothing.
    if (!FightConfig::has(FightConfig::PERSIST_EFFECT_BUFF, attr)) skin->dispose();
    // The next request is taken before the chains move on: they may play
    // this buff again.
    Request next;
    const bool hasNext = hasWaiting_;
    if (hasNext) {
        next = waiting_;
        waiting_ = {};
        hasWaiting_ = false;
    }
    if (ended.role) {
        if (ended.signalSpecial) ended.role->buffList.playNextSpecialBuff();
        if (ended.signalChain) ended.role->buffList.playNext();
    }
    // start also answers false for a request that owes no signal; both checks below then do
    // nothing.
    if (hasNext && isEnd && !start(next) && next.role) {
        // A waiting request whose set cannot be shown still owes its signal.
        if (next.signalSpecial) next.role->buffList.playNextSpecialBuff();
        if (next.signalChain) next.role->buffList.playNext();
    }
}

// Drops the running and waiting requests together with their signals: no chain is moved on from
// here.
void BuffEffect::hide() {
    hasWaiting_ = false;
    waiting_ = {};
    running_ = {};
    isEnd = true;
    if (listening_) {
        listening_ = false;
        skin->removeEventListener(Sprite3D::PLAY_END, rt::listener(this, &BuffEffect::onPlayEnd));
    }
    skin->dispose();
}
