#include "engine/manager/UiLoader.h"

#include "engine/event/EventManager.h"
#include "engine/load/TempClass.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"

UiLoader::EntryMap& UiLoader::entries() {
    static EntryMap map;
    return map;
}

void UiLoader::load(std::string_view url) {
    auto& all = entries();
    if (auto it = all.find(url); it != all.end()) {
        if (it->second.state == COMPLETE) EventManager::dispatchEvent(eventOf(url), it->second.ok);
        return;
    }
    Entry& entry = all.emplace(std::string(url), Entry{std::string(url)}).first->second;
    if (loading_) {
        queue_.push_back(entry.url);
    } else {
        start(entry);
    }
}

int UiLoader::stateOf(std::string_view url) {
    auto it = entries().find(url);
    return it == entries().end() ? -1 : it->second.state;
}

void UiLoader::reset() {
    entries().clear();
    queue_.clear();
    current_.clear();
    currentFolder_.clear();
    loading_ = false;
    ++generation_;
}

void UiLoader::start(Entry& entry) {
    loading_ = true;
    current_ = entry.url;
    const uint64_t generation = generation_;
    auto done = rt::fs::ReadListener::lambda([generation](const rt::Result<rt::fs::Bytes>& bytes) {
        if (generation == generation_) onRead(bytes);
    });

    auto file = TempClass::urlRequest(entry.url);
    std::optional<uint64_t> size = file ? rt::fs::size(file.value()) : std::nullopt;
    if (file && size && *size > rt::ClassRegistry::MAX_FILE_BYTES)
        file = decltype(file)::failure("too large");
    if (!file) {
        // Refused before any read: the answer still comes on a later turn,
        // as every first answer does.
        rt::RunLoop::instance().post(
            rt::listener([done] { done.invoke(rt::Result<rt::fs::Bytes>::failure("refused")); }));
        return;
    }
    currentFolder_ = file.value().parent_path();
    rt::fs::readAsync(file.value(), done);
}

void UiLoader::onRead(const rt::Result<rt::fs::Bytes>& bytes) {
    bool ok = false;
    if (bytes) {
        const auto& data = bytes.value();
        std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
        ok = rt::ClassRegistry::instance().loadText(text, currentFolder_, current_).ok();
    }
    finish(ok);
}

void UiLoader::finish(bool ok) {
    auto it = entries().find(current_);
    const std::string url = current_;
    if (it != entries().end()) {
        it->second.state = COMPLETE;
        it->second.ok = ok;
    }
    // Still loading while the answer goes out, so that a listener's new
    // request waits behind the queue instead of jumping it.
    const uint64_t generation = generation_;
    EventManager::dispatchEvent(eventOf(url), ok);
    if (generation != generation_) return;  // a listener reset the loader and may have started anew
    while (!queue_.empty()) {
        auto next = entries().find(queue_.front());
        queue_.pop_front();
        if (next != entries().end()) {
            start(next->second);
            return;
        }
    }
    loading_ = false;
    current_.clear();
}
