/*
 * Turns a path named by a script into one below the given root by walking its segments and keeping
 * the accepted ones in a stack; a refusal is logged and gives nothing.
 */
#include "game/view/ui/taskEvent/ScriptPath.h"

#include <vector>

#include "runtime/io/Log.h"

namespace {

std::optional<std::string> refuse(std::string_view path) {
    rt::log("taskEvent", "a script names the path \"" + std::string(path) + "\", which is refused");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ScriptPath::resolve(std::string_view root, std::string_view path) {
    // The explicit length 3 keeps the NUL in the searched set.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view("\\:\0", 3)) != path.npos) {
        return refuse(path);
    }
    std::vector<std::string_view> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view segment = path.substr(start, slash - start);
        start = slash + 1;
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // "a/../../b" is refused here: the first ".." removes "a", the second finds nothing
            // left to remove.
            if (segments.empty()) return refuse(path);
            segments.pop_back();
            continue;
        }
        segments.push_back(segment);
    }
    if (segments.empty()) return refuse(path);
    // No separator is added after root, so a folder must be passed with its trailing slash.
    std::string out(root);
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i) out += '/';
        out += segments[i];
    }
    return out;
}
