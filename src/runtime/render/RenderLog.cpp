#include "runtime/render/RenderLog.h"

#include <cstdio>
#include <set>
#include <string>

namespace rt {

void RenderLog::once(std::string_view subject, std::string_view message) {
    static std::set<std::string, std::less<>> said;
    // Subjects can come from outside (a skin's blend mode name); keep the set small.
    if (said.size() >= 256 || !said.emplace(subject).second) return;
    std::string line;
    for (char c : message) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            line += hex;
        } else {
            line += c;
        }
    }
    std::fprintf(stderr, "[render] %s\n", line.c_str());
}

}  // namespace rt
