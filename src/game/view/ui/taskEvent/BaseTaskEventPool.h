#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/TaskEventTableVO.h"
#include "runtime/codec/XmlDocument.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The script pool of one task-event row that plays on screen: it loads the
// row's script, "taskEvent/" + the kind's prefix + doAcc + ".xml" under the
// asset folder, and for some kinds what the script names, ahead of time, so
// that the event can start without waiting.
//
// loadingNum counts the pools started and not yet loaded; the world opens
// after login only once it has fallen to 0, which "BaseTaskEventPool_LOAD_OVER"
// announces. Every pool ends its loading, also when its script or what it
// names cannot be loaded or read (logged, with what it has so far), so a
// broken script never holds the world back.
//
// Pools are kept in dict by row (by identity) and released through the
// release queue needDel when their task is dropped, at the earliest at the
// next release once the row has left the pending list; a pool that a player
// is playing is only removed from dict, and the player disposes it.
class BaseTaskEventPool : public rt::Object {
public:
    using Row = std::shared_ptr<TaskEventTableVO>;

    static constexpr EventName LOAD_OVER = "BaseTaskEventPool_LOAD_OVER";
    static constexpr std::string_view SCRIPT_FOLDER = "taskEvent/";

    static inline int loadingNum = 0;
    static inline std::unordered_map<Row, std::shared_ptr<BaseTaskEventPool>> dict;
    static inline std::vector<Row> needDel;

    // Picks the kind by the row's doId and starts a pool; nothing for an
    // action without one.
    static void load(const Row& row);
    static void del(const Row& row);
    // Empties dict, the release queue and the loading count, disposing the
    // pools no player plays; at the return to the login screens.
    static void clearAll();

    explicit BaseTaskEventPool(std::string xmlPrefix);

    const std::string XML_URL;
    std::string xmlUrl;
    rt::XmlDocument xml;
    int len = 0;
    std::function<void()> loadEndCall;
    bool isLoading = true;
    bool isUsing = false;

    virtual void start(const Row& row);
    virtual void onXmlOver(const rt::Value& bytes);
    virtual void loadContent();
    virtual void dispose();
    virtual void loadOver();

protected:
    // Counts the pool in loadingNum and keeps it alive until loadOver.
    void beginLoading();
    // The root element of the script; an empty handle when it did not load.
    rt::XmlNode root() const;

private:
    void onXmlLoaded(const rt::Value& bytes);

    // Pools still loading, kept alive until they end, since dict may drop
    // them (a row loaded again) before their answer comes.
    static inline std::unordered_set<std::shared_ptr<BaseTaskEventPool>> loading_;
};
