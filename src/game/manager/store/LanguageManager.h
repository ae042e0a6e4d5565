#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The tip texts of the install ("language.amf": explanations of attributes,
// the names of the realm levels and a few short texts), keyed by number.
//
// init() asks the byte loader for the file once; when it has been read,
// data() holds the map and "language_complete" is dispatched on the hub, once
// per process. A file that is missing or cannot be read leaves an empty map
// and is logged, and start-up goes on all the same: the tips are a nicety,
// not a reason to stop the client.
class LanguageManager {
public:
    static constexpr EventName LANGUAGE_COMPLETE = "language_complete";
    static constexpr std::string_view FILE_NAME = "language.amf";

    // uiFolder is the UI asset folder relative to the install ("ui/").
    static void init(std::string_view uiFolder = "ui/");
    // The tip-text map: an object keyed by the decimal key ("7", "10000").
    static const rt::Value& data();
    // The tip of a key, or "" when the map has none.
    static std::string tip(int key);

    // Back to the state before init; for tests.
    static void reset();

    // The map the file's bytes hold (deflated AMF3), or an empty map when they
    // are missing or unreadable.
    static rt::Value fromFile(const rt::Value& bytes);

private:
    static void onLoaded(const rt::Value& bytes);
};
