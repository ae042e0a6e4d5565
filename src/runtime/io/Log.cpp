/*
 * Hands a tag and message unchanged to the sink when one is set, and otherwise writes them to
 * stderr as one line with control characters escaped.
 */
#include "runtime/io/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace rt {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Unsigned, so UTF-8 bytes from 0x80 up don't compare as negative and get escaped.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            // Four characters and the terminating null: a newline becomes \x0A.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

void log(std::string_view tag, std::string_view message) {
    if (sink()) {
        sink()(tag, message);
        return;
    }
    std::string line = "[" + escaped(tag) + "] " + escaped(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void setLogSink(LogSink s) {
    sink() = std::move(s);
}

}  // namespace rt
