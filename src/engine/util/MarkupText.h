#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Markup of the text fields' HTML subset seen as the characters it shows,
// each with the elements open around it, so that any run of those characters
// can be written back as markup of its own. A line cut out of the markup by
// raw characters would split a tag or an entity, which the field then shows
// as text ("/FONT>"); cut here by shown characters, each run opens again the
// elements in force at its start and closes them at its end.
//
//     MarkupText markup(notice);
//     // ... measure markup.text(), choose where the lines end ...
//     field->setHtmlText(markup.html(begin, end));
//
// Elements are read as the fields read them: only FONT, B, I, U, P and
// TEXTFORMAT format text, any other tag (BR, IMG, ...) changes nothing and is
// left out, an end tag closes the nearest open element of its name and all
// opened inside it, and elements nested deeper than the fields read are
// dropped. Characters are written escaped, so text that was not a tag never
// becomes one.
class MarkupText {
public:
    explicit MarkupText(std::string_view html);

    // The characters the markup shows, entities decoded and line breaks as
    // "\n".
    const std::u32string& text() const { return text_; }
    // The markup of text()[begin, end) with the formats they have in the
    // whole; "" for an empty range. Bounds past the end are clamped.
    std::string html(size_t begin, size_t end) const;

private:
    // An open element; elements form a tree through their parents, and each
    // character keeps the innermost one around it (0: none).
    struct Element {
        uint32_t parent = 0;
        uint32_t depth = 0;
        std::string name;
        std::string startTag;
    };

    void start(const std::string& name, std::string startTag);
    void end(const std::string& name);
    // The elements from the outermost to `at`.
    std::vector<uint32_t> pathTo(uint32_t at) const;

    std::u32string text_;
    std::vector<uint32_t> elementOf_;
    std::vector<Element> elements_;
    uint32_t current_ = 0;
    // Elements past the depth limit, by name, so that their end tags close
    // nothing that is open.
    std::map<std::string, size_t> dropped_;
};
