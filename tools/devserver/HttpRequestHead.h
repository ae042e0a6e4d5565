#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// The request line and headers of an HTTP/1.x request, as the server reads
// them: enough to answer a GET, nothing more.
struct HttpRequestHead {
    std::string method;
    std::string target;  // as sent: path and query
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;

    // The target's path, without query or fragment.
    std::string_view path() const;
    // Parses the text up to and including the blank line; nothing when the
    // request line or a header is not well formed.
    static std::optional<HttpRequestHead> parse(std::string_view text);
};

}  // namespace devserver
