#include "engine/util/MarkupText.h"

#include <algorithm>

#include "engine/util/StringUtil.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/HtmlTokenizer.h"
#include "runtime/text/Utf8.h"

namespace {

bool isFormattingElement(std::string_view name) {
    return name == "b" || name == "i" || name == "u" || name == "font" || name == "p" || name == "textformat";
}

std::string upper(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Written from the token rather than copied from the source, so a tag comes
// out whole and its values escaped whatever the source looked like.
std::string startTagOf(const rt::HtmlToken& tag) {
    std::string out = "<" + upper(tag.name);
    for (const auto& [name, value] : tag.attributes)
        out += " " + upper(name) + "=\"" + StringUtil::escapeHtml(rt::Utf8::encode(value)) + "\"";
    return out + ">";
}

// The fields read "\r\n" and "\r" as "\n", run by run; reading them so here
// keeps the shown characters those of the field.
void appendBreaksRead(std::u32string& out, std::u32string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\r') {
            out.push_back(text[i]);
            continue;
        }
        out.push_back(U'\n');
        if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    }
}

}  // namespace

MarkupText::MarkupText(std::string_view html) {
    elements_.push_back(Element{});
    const std::u32string source = rt::Utf8::decode(html);
    rt::HtmlTokenizer tokenizer(source);
    rt::HtmlToken token;
    while (tokenizer.next(token)) {
        switch (token.kind) {
            case rt::HtmlToken::Kind::Text:
                appendBreaksRead(text_, token.text);
                elementOf_.resize(text_.size(), current_);
                break;
            case rt::HtmlToken::Kind::StartTag:
                if (isFormattingElement(token.name)) start(token.name, startTagOf(token));
                break;
            case rt::HtmlToken::Kind::EndTag:
                end(token.name);
                break;
        }
    }
}

void MarkupText::start(const std::string& name, std::string startTag) {
    const uint32_t depth = elements_[current_].depth + 1;
    if (depth > rt::HtmlText::MAX_DEPTH) {
        ++dropped_[name];
        return;
    }
    elements_.push_back(Element{current_, depth, name, std::move(startTag)});
    current_ = static_cast<uint32_t>(elements_.size() - 1);
}

void MarkupText::end(const std::string& name) {
    if (auto it = dropped_.find(name); it != dropped_.end() && it->second > 0) {
        --it->second;
        return;
    }
    for (uint32_t at = current_; at != 0; at = elements_[at].parent) {
        if (elements_[at].name == name) {
            current_ = elements_[at].parent;
            return;
        }
    }
}

std::vector<uint32_t> MarkupText::pathTo(uint32_t at) const {
    std::vector<uint32_t> path;
    for (; at != 0; at = elements_[at].parent) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

std::string MarkupText::html(size_t begin, size_t end) const {
    end = std::min(end, text_.size());
    std::string out;
    std::u32string run;
    std::vector<uint32_t> open;
    auto flush = [&] {
        out += StringUtil::escapeHtml(rt::Utf8::encode(run));
        run.clear();
    };
    auto closeTo = [&](size_t keep) {
        while (open.size() > keep) {
            out += "</" + upper(elements_[open.back()].name) + ">";
            open.pop_back();
        }
    };
    uint32_t openAt = 0;
    for (size_t i = begin; i < end; ++i) {
        if (elementOf_[i] != openAt) {
            flush();
            openAt = elementOf_[i];
            const std::vector<uint32_t> wanted = pathTo(openAt);
            size_t common = 0;
            while (common < open.size() && common < wanted.size() && open[common] == wanted[common]) ++common;
            closeTo(common);
            for (size_t k = common; k < wanted.size(); ++k) {
                out += elements_[wanted[k]].startTag;
                open.push_back(wanted[k]);
            }
        }
        run += text_[i];
    }
    flush();
    closeTo(0);
    return out;
}
