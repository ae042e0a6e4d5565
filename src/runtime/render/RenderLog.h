#pragma once

#include <string_view>

namespace rt {

// The renderer's word about what it cannot draw as asked (a blend mode, a
// failed buffer), said once per subject so a frame loop does not flood the
// log. The render module sits below the log module, so it writes the line in
// the log's form, "[render] message", itself.
class RenderLog {
public:
    static void once(std::string_view subject, std::string_view message);
};

}  // namespace rt
