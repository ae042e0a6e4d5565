/*
 * Keeps a text and its format runs in step through edits. An edit to a range splits runs at both
 * ends, changes the whole runs between the cuts, then calls normalize() to merge equal neighbours.
 * Between those steps neighbours may share a format, so the closing normalize() must stay; append
 * avoids it by extending the last run itself. Lookups search by run end alone, which works because
 * the runs are sorted and gapless.
 */
#include "runtime/text/FormattedText.h"

#include <algorithm>

namespace rt {

FormattedText::FormattedText(std::u32string text, const TextFormat& format) : text_(std::move(text)) {
    if (!text_.empty()) runs_.push_back({0, text_.size(), format});
}

// The result refers into runs_ or to the caller's fallback, so copy it before the next edit and
// keep the fallback alive.
const TextFormat& FormattedText::formatAt(size_t index, const TextFormat& fallback) const {
    if (runs_.empty()) return fallback;
    if (index >= text_.size()) return runs_.back().format;
    auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                               [](size_t i, const TextRun& r) { return i < r.end; });
    return it->format;
}

TextFormat FormattedText::formatOf(size_t begin, size_t end) const {
    end = std::min(end, text_.size());
    if (begin >= end) return formatAt(begin, TextFormat());
    TextFormat common = formatAt(begin, TextFormat());
    for (const TextRun& r : runs_) {
        if (r.end <= begin || r.begin >= end) continue;
        common.intersectWith(r.format);
    }
    return common;
}

void FormattedText::append(std::u32string_view text, const TextFormat& format) {
    if (text.empty()) return;
    size_t begin = text_.size();
    text_.append(text);
    if (!runs_.empty() && runs_.back().format == format) {
        runs_.back().end = text_.size();
    } else {
        runs_.push_back({begin, text_.size(), format});
    }
}

void FormattedText::replace(size_t begin, size_t end, std::u32string_view text, const TextFormat& format) {
    begin = std::min(begin, text_.size());
    end = std::clamp(end, begin, text_.size());
    // The second split inserts behind `first`, which therefore stays valid. With begin == end both
    // calls return the same index and nothing is erased.
    size_t first = splitAt(begin);
    size_t last = splitAt(end);
    runs_.erase(runs_.begin() + static_cast<ptrdiff_t>(first), runs_.begin() + static_cast<ptrdiff_t>(last));
    // Signed, since the text may shrink: one character over [2, 5) gives 1 - 3 = -2, and a run [5,
    // 9) moves to [3, 7).
    ptrdiff_t shift = static_cast<ptrdiff_t>(text.size()) - static_cast<ptrdiff_t>(end - begin);
    for (size_t i = first; i < runs_.size(); ++i) {
        runs_[i].begin = static_cast<size_t>(static_cast<ptrdiff_t>(runs_[i].begin) + shift);
        runs_[i].end = static_cast<size_t>(static_cast<ptrdiff_t>(runs_[i].end) + shift);
    }
    if (!text.empty()) {
        runs_.insert(runs_.begin() + static_cast<ptrdiff_t>(first),
                     TextRun{begin, begin + text.size(), format});
    }
    text_.replace(begin, end - begin, text);
    normalize();
}

void FormattedText::applyFormat(const TextFormat& format, size_t begin, size_t end) {
    end = std::min(end, text_.size());
    if (begin >= end) return;
    // Alignment and leading are taken out here, or they would land on part of a paragraph.
    TextFormat characters = format;
    characters.align.reset();
    characters.leading.reset();
    overlay(characters, begin, end);
    if (format.hasParagraphFields()) {
        TextFormat paragraph;
        paragraph.align = format.align;
        paragraph.leading = format.leading;
        // end - 1 is the last character in range. For [1, 3) of "ab\ncd" that is the newline,
        // giving [0, 3); passing end would pull in the next paragraph.
        overlay(paragraph, paragraphStart(begin), paragraphEnd(end - 1));
    }
    normalize();
}

size_t FormattedText::paragraphStart(size_t index) const {
    index = std::min(index, text_.size());
    // Searching from one before index keeps a newline in the paragraph it ends.
    size_t nl = index == 0 ? std::u32string::npos : text_.rfind(U'\n', index - 1);
    return nl == std::u32string::npos ? 0 : nl + 1;
}

size_t FormattedText::paragraphEnd(size_t index) const {
    size_t nl = text_.find(U'\n', index);
    return nl == std::u32string::npos ? text_.size() : nl + 1;
}

size_t FormattedText::splitAt(size_t pos) {
    auto it = std::upper_bound(runs_.begin(), runs_.end(), pos,
                               [](size_t i, const TextRun& r) { return i < r.end; });
    // At the end of the text there is nothing to cut; the run count then serves as the insert or
    // erase position.
    if (it == runs_.end()) return runs_.size();
    if (it->begin == pos) return static_cast<size_t>(it - runs_.begin());
    TextRun tail = *it;
    tail.begin = pos;
    it->end = pos;
    auto inserted = runs_.insert(it + 1, tail);
    return static_cast<size_t>(inserted - runs_.begin());
}

void FormattedText::overlay(const TextFormat& format, size_t begin, size_t end) {
    size_t first = splitAt(begin);
    size_t last = splitAt(end);
    for (size_t i = first; i < last; ++i) runs_[i].format = runs_[i].format.mergedWith(format);
}

void FormattedText::normalize() {
    std::vector<TextRun> out;
    out.reserve(runs_.size());
    for (TextRun& r : runs_) {
        if (r.begin >= r.end) continue;
        if (!out.empty() && out.back().format == r.format) {
            out.back().end = r.end;
        } else {
            out.push_back(std::move(r));
        }
    }
    runs_ = std::move(out);
}

}  // namespace rt
