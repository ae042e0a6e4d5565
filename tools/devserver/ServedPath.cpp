/*
 * Turns the path of an HTTP request into a file on disk in two stages. The text is percent-decoded
 * once, split at slashes and checked segment by segment; then root and file are both made
 * canonical and compared, so that links are followed before the answer is given. A refusal and a
 * missing file give the same empty answer.
 */
#include "devserver/ServedPath.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace devserver {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> ServedPath::percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must be there: "%4" stops here, while "%41" goes on to 4 << 4 | 1 = 65,
            // an 'A'.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = hexValue(text[i + 1]);
            int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            c = static_cast<char>(high << 4 | low);
            i += 2;
        }
        if (c == '\0') return std::nullopt;
        out += c;
    }
    return out;
}

std::optional<std::filesystem::path> ServedPath::resolve(const std::filesystem::path& root,
                                                         std::string_view urlPath) {
    if (root.empty() || urlPath.empty() || urlPath[0] != '/') return std::nullopt;
    auto decoded = percentDecode(urlPath.substr(1));
    if (!decoded || decoded->empty() || decoded->find('\\') != std::string::npos) return std::nullopt;
    std::filesystem::path relative;
    size_t start = 0;
    for (;;) {
        // Splitting comes after decoding, so "a%2Fb" is two segments and "%2e%2e" is met as "..".
        // A trailing slash leaves an empty last segment and is refused.
        size_t end = decoded->find('/', start);
        std::string_view segment = std::string_view(*decoded).substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        relative /= std::string(segment);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::error_code ec;
    std::filesystem::path base = std::filesystem::canonical(root, ec);
    if (ec) return std::nullopt;
    std::filesystem::path file = std::filesystem::canonical(base / relative, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    // The segments cannot climb, but a link inside the folder still could.
    auto [rootEnd, fileAt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    // The comparison goes by whole path components: with the root /srv/www, a file in /srv/www2
    // differs at the last one and is refused.
    if (rootEnd != base.end()) return std::nullopt;
    return file;
}

}  // namespace devserver
