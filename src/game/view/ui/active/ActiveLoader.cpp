/*
 * Counts the answers of a batch of assets against the entries asked for. addData sorts the entries
 * by kind into batches_, and start either counts a picture that is already loaded or asks a loader
 * and waits for its event. Answers pass through arrived to completeIfAllIn, which clears the batch
 * and sends LOAD_COMPLETE once done has reached the number of entries for each kind. Entries have
 * to be added before start, which works on copies of the lists.
 */
#include "game/view/ui/active/ActiveLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/manager/UiLoader.h"
#include "game/Config.h"
#include "game/view/ui/base/IconLoad.h"
#include "game/view/ui/progress/SmallLoading.h"

namespace {

constexpr std::string_view SKIN_EXT = ".skn";
constexpr std::string_view TEXTURE_EXT = ".xml";

bool endsWith(std::string_view text, std::string_view end) {
    return !end.empty() && text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

ActiveLoader::Batch ActiveLoader::batches_[KINDS];

void ActiveLoader::addData(const std::vector<rt::Value>& entries) {
    for (const rt::Value& entry : entries) {
        if (entry.isString()) {
            std::string path = entry.toString();
            if (endsWith(path, SKIN_EXT))
                add(SKIN, std::move(path));
            else if (endsWith(path, TEXTURE_EXT))
                add(TEXTURE, std::move(path));
            else if (endsWith(path, Config::ICON_TYPE))
                add(ICON_FILE, std::move(path));
        } else if (entry.isNumber()) {
            double id = entry.toNumber();
            // Whole numbers only: 1203 is kept as text, which start turns back with stoi, while
            // 3.5, NaN and infinity are dropped.
            if (std::isfinite(id) && id == std::trunc(id)) add(ICON_ID, std::to_string(entry.toInt()));
        }
    }
}

void ActiveLoader::add(Kind kind, std::string entry) {
    auto& list = batches_[kind].entries;
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(std::move(entry));
}

void ActiveLoader::start() {
    loading_ = true;
    SmallLoading::show(0);
    // Copies: entries that are already in answer at once, and the last
    // answer resets the batch while these loops still run.
    const auto ids = batches_[ICON_ID].entries;
    const auto files = batches_[ICON_FILE].entries;
    const auto skins = batches_[SKIN].entries;
    const auto textures = batches_[TEXTURE].entries;
    for (const auto& id : ids) {
        std::string url = IconLoad::getUrl(std::stoi(id));
        if (IconLoad::iconList.count(url))
            arrived(ICON_ID, {}, rt::Value());
        else
            wait(ICON_ID, url, IconLoad::eventOf(url));
    }
    for (const auto& url : files) {
        if (IconLoad::iconList.count(url))
            arrived(ICON_FILE, {}, rt::Value());
        else
            wait(ICON_FILE, url, IconLoad::eventOf(url));
    }
    for (const auto& url : skins) wait(SKIN, url, UiLoader::eventOf(url));
    for (const auto& url : textures) wait(TEXTURE, url, url);
    // Needed for a batch with no entries, where no answer calls arrived; if the last answer came
    // inside the loops, loading_ is already false and this does nothing.
    completeIfAllIn();
}

void ActiveLoader::wait(Kind kind, const std::string& entry, const std::string& event) {
    // Two entries may name one picture (an id and its file): the second
    // counts on the first one's answer.
    if (auto found = waits_.find(event); found != waits_.end()) {
        found->second.kinds.push_back(kind);
        return;
    }
    rt::Callback callback = rt::listener([event](const rt::Value& payload) {
        auto found = waits_.find(event);
        if (found == waits_.end()) return;
        // Taken out of waits_ before arrived runs: the last answer sends LOAD_COMPLETE, and a
        // listener may start a batch that waits for the same event again.
        Wait done = std::move(found->second);
        waits_.erase(found);
        EventManager::removeEventListener(event, done.callback);
        for (Kind k : done.kinds) arrived(k, event, payload);
    });
    waits_[event] = Wait{callback, {kind}};
    EventManager::addEventListener(event, callback);
    switch (kind) {
        case ICON_ID:
        case ICON_FILE:
            IconLoad::loadData(entry);
            break;
        case SKIN:
            UiLoader::load(entry);
            break;
        case TEXTURE:
            TextureManager::loadTextureData(entry);
            break;
        default:
            break;
    }
}

void ActiveLoader::arrived(Kind kind, const std::string& event, const rt::Value& payload) {
    if (kind == TEXTURE) {
        // For a texture set the event is its url. The count check takes one use per url, so a set
        // loaded again by a later batch adds no second use.
        if (auto data = payload.native<TextureData>(); data && !xmlTextureData.count(event)) {
            data->useStart();
            xmlTextureData[event] = data;
        }
    }
    // Raised for a missing texture set too, as the batch would otherwise go on waiting.
    ++batches_[kind].done;
    completeIfAllIn();
}

void ActiveLoader::completeIfAllIn() {
    if (!loading_) return;
    // With two ids in and one skin still out, done is 2 of 2 for the ids but 0 of 1 for the skins,
    // so the batch waits on.
    for (const auto& batch : batches_)
        if (batch.done < static_cast<int>(batch.entries.size())) return;
    // The state is cleared before the event goes out, so a listener can add and start the next
    // batch from inside its handler.
    for (auto& batch : batches_) batch = Batch{};
    loading_ = false;
    SmallLoading::hide();
    EventManager::dispatchEvent(LOAD_COMPLETE, true);
}

void ActiveLoader::reset() {
    for (auto& [event, wait] : waits_) EventManager::removeEventListener(event, wait.callback);
    waits_.clear();
    for (auto& batch : batches_) batch = Batch{};
    // Gives back the use that arrived took with useStart.
    for (auto& [url, data] : xmlTextureData)
        if (data) data->useEnd();
    xmlTextureData.clear();
    loading_ = false;
}
