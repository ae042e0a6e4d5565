/*
 * Loads the tip texts once and keeps them as one map in a shared State. init adds a listener and
 * asks the loader for the file; onLoaded passes the bytes through fromFile, which inflates and
 * then decodes them, stores the result and announces it. Each failing step in fromFile is logged
 * and yields an empty object, so the announcement goes out either way.
 */
#include "game/manager/store/LanguageManager.h"

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "runtime/codec/Amf3.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueObject.h"
#include "runtime/zip/Deflate.h"

namespace {

// The tip file is a few kilobytes; anything far larger is not ours.
constexpr size_t MAX_INFLATED = 4u << 20;

struct State {
    rt::Value data;
    std::string path;
    bool started = false;
    bool completed = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void LanguageManager::init(std::string_view uiFolder) {
    State& s = state();
    if (s.started) return;
    s.started = true;
    s.path = std::string(uiFolder).append(FILE_NAME);
    // The listener goes on before the load because the loader may answer inside load(); added
    // afterwards, it would miss that answer.
    EventManager::addEventListener(LoadManager::eventOf(s.path), rt::listener(&LanguageManager::onLoaded));
    LoadManager::load(s.path);
}

const rt::Value& LanguageManager::data() {
    return state().data;
}

// The number is looked up as decimal text, so tip(7) reads the entry "7"; an entry that is not a
// string gives "".
std::string LanguageManager::tip(int key) {
    const rt::Value& text = state().data[std::to_string(key)];
    return text.isString() ? text.toString() : std::string();
}

void LanguageManager::reset() {
    State& s = state();
    if (!s.path.empty()) {
        EventManager::removeEventListener(LoadManager::eventOf(s.path),
                                          rt::listener(&LanguageManager::onLoaded));
    }
    s = State{};
}

rt::Value LanguageManager::fromFile(const rt::Value& bytes) {
    const rt::ByteArray* file = bytes.asBytes();
    if (!file) {
        rt::log("language", "tip texts missing; going on without them");
        return rt::Value::object();
    }
    auto inflated = rt::Deflate::inflate(file->view(), MAX_INFLATED);
    if (!inflated.ok()) {
        rt::log("language", "tip texts do not inflate (" + inflated.error() + "); going on without them");
        return rt::Value::object();
    }
    rt::ByteArray amf(std::move(inflated).value());
    auto value = rt::Amf3::read(amf);
    if (!value.ok() || !value.value().isObject()) {
        rt::log("language", "tip texts hold no readable map; going on without them");
        return rt::Value::object();
    }
    return std::move(value).value();
}

void LanguageManager::onLoaded(const rt::Value& bytes) {
    State& s = state();
    EventManager::removeEventListener(LoadManager::eventOf(s.path), rt::listener(&LanguageManager::onLoaded));
    if (s.completed) return;
    s.data = fromFile(bytes);
    // Data and flag are set before the dispatch, so a listener can already read the map.
    s.completed = true;
    EventManager::dispatchEvent(LANGUAGE_COMPLETE, true);
}
