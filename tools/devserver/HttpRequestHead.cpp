/*
 * Cuts a request head into method, target, version and trimmed headers, and gives up at the first
 * piece that does not fit.
 */
#include "devserver/HttpRequestHead.h"

namespace devserver {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The unsigned char matters: bytes from 0x80 up pass instead of comparing as negative.
bool printable(std::string_view s) {
    for (unsigned char c : s) {
        if (c <= ' ' || c == 0x7F) return false;
    }
    return !s.empty();
}

}  // namespace

std::string_view HttpRequestHead::path() const {
    std::string_view t = target;
    // With neither mark present the search gives npos, and substr then keeps the whole target.
    return t.substr(0, t.find_first_of("?#"));
}

std::optional<HttpRequestHead> HttpRequestHead::parse(std::string_view text) {
    size_t lineEnd = text.find("\r\n");
    if (lineEnd == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, lineEnd);
    size_t first = line.find(' ');
    size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    // Exactly two spaces are accepted, so a missing version or a space inside the target is
    // refused.
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
        return std::nullopt;
    HttpRequestHead head;
    head.method = line.substr(0, first);
    head.target = line.substr(first + 1, second - first - 1);
    head.version = line.substr(second + 1);
    if (!printable(head.method) || !printable(head.target) || head.version.rfind("HTTP/1.", 0) != 0) {
        return std::nullopt;
    }
    size_t at = lineEnd + 2;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view header = text.substr(at, end - at);
        at = end + 2;
        // The blank line is the only successful way out; text after it is not looked at.
        if (header.empty()) return head;
        // Only the first colon splits: "Host: a:80" gives "Host" and "a:80".
        size_t colon = header.find(':');
        if (colon == std::string_view::npos || colon == 0) return std::nullopt;
        head.headers.emplace_back(trim(header.substr(0, colon)), trim(header.substr(colon + 1)));
    }
    return std::nullopt;
}

}  // namespace devserver
