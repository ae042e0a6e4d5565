#pragma once

#include <functional>
#include <string_view>

namespace rt {

// The runtime's one diagnostic line: "[tag] message" on stderr. Runtime code
// reports refusals and recoveries here (a path that escapes its folder, a store
// that was moved aside), never secrets. Control characters in the message are
// written as \xNN, so text that came from outside cannot forge log lines.
void log(std::string_view tag, std::string_view message);

// Replaces where lines go, for tests that check what was reported; an empty
// sink restores stderr. The sink receives the message as given, unescaped.
using LogSink = std::function<void(std::string_view tag, std::string_view message)>;
void setLogSink(LogSink sink);

}  // namespace rt
