#include "game/data/DecodeString.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/table/ITableRow.h"
#include "runtime/value/Conversions.h"

namespace {

constexpr size_t npos = std::string::npos;

// The text under expansion, with the spans that expansions inserted. Marks are
// looked for only outside those spans, which is what keeps an inserted value
// from being scanned again.
class Expansion {
public:
    explicit Expansion(std::string_view text) : text_(text) {}

    const std::string& text() const { return text_; }

    // The first c at or after from and before to, outside inserted spans.
    size_t find(char c, size_t from, size_t to = npos) const {
        to = std::min(to, text_.size());
        for (size_t pos = text_.find(c, from); pos < to; pos = text_.find(c, pos)) {
            const Span* span = spanAt(pos);
            if (!span) return pos;
            pos = span->end;
        }
        return npos;
    }

    // The last c before `before`, outside inserted spans.
    size_t findLast(char c, size_t before) const {
        size_t pos = before;
        while (pos > 0) {
            pos = text_.rfind(c, pos - 1);
            if (pos == npos) return npos;
            const Span* span = spanAt(pos);
            if (!span) return pos;
            pos = span->begin;
        }
        return npos;
    }

    // Replaces [begin, end) by value and marks value as inserted. The spans
    // that the replaced text held are part of value now.
    void replace(size_t begin, size_t end, std::string_view value) {
        const ptrdiff_t shift = static_cast<ptrdiff_t>(value.size()) - static_cast<ptrdiff_t>(end - begin);
        std::vector<Span> kept;
        kept.reserve(spans_.size() + 1);
        for (const Span& s : spans_) {
            if (s.end <= begin) kept.push_back(s);
        }
        if (!value.empty()) kept.push_back({begin, begin + value.size()});
        for (const Span& s : spans_) {
            if (s.begin >= end) kept.push_back({s.begin + shift, s.end + shift});
        }
        spans_ = std::move(kept);
        text_.replace(begin, end - begin, value);
    }

private:
    struct Span {
        size_t begin;
        size_t end;
    };

    const Span* spanAt(size_t pos) const {
        auto it = std::upper_bound(spans_.begin(), spans_.end(), pos,
                                   [](size_t p, const Span& s) { return p < s.begin; });
        if (it == spans_.begin()) return nullptr;
        --it;
        return pos < it->end ? &*it : nullptr;
    }

    std::string text_;
    // Sorted and disjoint.
    std::vector<Span> spans_;
};

// A reference's number as the runtime reads it: blanks around, a decimal or
// "0x" hexadecimal number, truncated toward zero; anything else is 0.
int referenceNumber(std::string_view text) {
    return rt::numberToInt32(rt::stringToNumber(text));
}

// Stage 1: replaces each property reference from scan on; returns where the
// scan stopped.
size_t expandReferences(Expansion& e, size_t scan) {
    for (;;) {
        const size_t open = e.find('&', scan);
        if (open == npos) return scan;
        const size_t close = e.find('&', open + 1);
        if (close == npos) return scan;
        const int id = referenceNumber(std::string_view(e.text()).substr(open + 1, close - open - 1));
        if (id == 0) {
            // The closing mark may open the next pair.
            scan = close;
            continue;
        }
        const std::string value = DataIdTo::toData(id).toString();
        e.replace(open, close + 1, value);
        scan = open + value.size();
    }
}

// The value of the entry of choices [from, to) whose key matches: the text
// between its first and second commas. No matching entry gives no text.
std::string choose(const Expansion& e, std::string_view key, size_t from, size_t to) {
    const std::string_view t = e.text();
    for (size_t entry = from; entry <= to;) {
        size_t end = e.find(';', entry, to);
        if (end == npos) end = to;
        size_t comma = e.find(',', entry, end);
        if (comma == npos) comma = end;
        if (t.substr(entry, comma - entry) == key) {
            if (comma == end) return {};
            size_t second = e.find(',', comma + 1, end);
            if (second == npos) second = end;
            return std::string(t.substr(comma + 1, second - comma - 1));
        }
        entry = end + 1;
    }
    return {};
}

// Stage 2: replaces the group around the first bar; false when there is none
// to replace, which ends the expansion.
bool expandChoice(Expansion& e, size_t& scan) {
    const size_t bar = e.find('|', 0);
    if (bar == npos) return false;
    const size_t open = e.findLast('{', bar);
    if (open == npos) return false;
    const size_t close = e.find('}', bar + 1);
    if (close == npos) return false;
    const std::string key = e.text().substr(open + 1, bar - open - 1);
    const std::string value = choose(e, key, bar + 1, close);
    e.replace(open, close + 1, value);
    // Keep the reference scan where it was in the text around the group.
    if (scan > close) {
        scan = scan - (close + 1 - open) + value.size();
    } else if (scan > open) {
        scan = open + value.size();
    }
    return true;
}

}  // namespace

std::string DecodeString::decode(std::string_view text) {
    Expansion e(text);
    size_t scan = expandReferences(e, 0);
    while (expandChoice(e, scan)) scan = expandReferences(e, scan);
    return e.text();
}

std::string DecodeString::replaceField(const ITableRow* row, std::string_view text) {
    std::string result;
    size_t search = 0;
    for (;;) {
        const size_t open = text.find('#', search);
        if (open == npos) break;
        const size_t close = text.find('#', open + 1);
        if (close == npos) break;
        const rt::Value value = row ? row->field(text.substr(open + 1, close - open - 1)) : rt::Value();
        if (value.isUndefined()) {
            search = close;
            continue;
        }
        result.append(text.substr(0, open));
        result += value.toString();
        text.remove_prefix(close + 1);
        search = 0;
    }
    result.append(text);
    return result;
}

std::string DecodeString::replaceColor(std::string_view text) {
    static constexpr std::string_view BR = "<br>";
    std::vector<std::string_view> lines;
    for (size_t from = 0;;) {
        const size_t at = text.find(BR, from);
        lines.push_back(text.substr(from, at == npos ? npos : at - from));
        if (at == npos) break;
        from = at + BR.size();
    }
    if (lines.size() < 2) return std::string(text);

    const std::string heading = LanguageConfig::getMsg(372) + "：";
    std::string result;
    for (std::string_view line : lines) {
        result += "<FONT SIZE=\"20\" COLOR=\"";
        result += line == heading ? "#FFC600" : "#1EFF2E";
        result += "\" LETTERSPACING=\"2\">";
        result += line;
        result += "</FONT><br>";
    }
    return result;
}
