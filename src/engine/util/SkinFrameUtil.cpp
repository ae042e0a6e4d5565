#include "engine/util/SkinFrameUtil.h"

#include <algorithm>

#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"

std::vector<SkinFrameUtil::Pending>& SkinFrameUtil::pending() {
    static std::vector<Pending> list;
    return list;
}

void SkinFrameUtil::stopAtFrame(const std::shared_ptr<rt::MovieClip>& clip, int frame) {
    if (!clip) return;
    if (clip->stage()) {
        clip->gotoAndStop(frame);
        return;
    }
    auto& list = pending();
    // Clips that were dropped while waiting leave their entries behind; an
    // address can be reused by a new clip, so they go before the search.
    std::erase_if(list, [](const Pending& p) { return p.clip.expired(); });
    auto it = std::find_if(list.begin(), list.end(), [&](const Pending& p) { return p.key == clip.get(); });
    if (it == list.end()) {
        list.push_back({clip.get(), clip, {}});
        it = std::prev(list.end());
        // One plain function for every clip: it holds nothing that keeps a
        // clip alive, and the entry above keeps the clip only weakly.
        clip->addEventListener(rt::Event::ADDED_TO_STAGE, rt::EventListener::function(&onAddedToStage));
    }
    it->frames.push_back(frame);
}

size_t SkinFrameUtil::pendingCount() {
    auto& list = pending();
    return static_cast<size_t>(
        std::count_if(list.begin(), list.end(), [](const Pending& p) { return !p.clip.expired(); }));
}

void SkinFrameUtil::onAddedToStage(rt::Event& event) {
    auto* clip = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!clip) return;
    clip->removeEventListener(rt::Event::ADDED_TO_STAGE, rt::EventListener::function(&onAddedToStage));
    auto& list = pending();
    auto it = std::find_if(list.begin(), list.end(), [&](const Pending& p) { return p.key == clip; });
    if (it == list.end()) return;
    const std::vector<int> frames = std::move(it->frames);
    list.erase(it);
    for (int frame : frames) clip->gotoAndStop(frame);
}
