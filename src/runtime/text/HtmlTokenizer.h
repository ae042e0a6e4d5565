#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/text/HtmlToken.h"

namespace rt {

// Splits the runtime's HTML subset into text and tags. It knows no tag names:
// anything shaped like a tag is one (the parser decides what it means), and
// comments, declarations and processing instructions ("<!...>", "<?...?>")
// vanish. What is not shaped like a tag stays text: a "<" that no name
// follows, a tag that never closes or runs longer than MAX_TAG characters,
// an "&" that does not start a known entity. So every input splits, in time
// linear in its length.
//
// Entities: &lt; &gt; &amp; &quot; &apos; &nbsp; and &#N; &#xH;. A number
// that is no character (0, surrogates, past U+10FFFF) reads as U+FFFD.
class HtmlTokenizer {
public:
    static constexpr size_t MAX_TAG = 2048;

    explicit HtmlTokenizer(std::u32string_view html) : html_(html) {}

    // The next token; false when the markup is used up.
    bool next(HtmlToken& token);

    // Text with its entities decoded, for attribute values and text runs.
    static std::u32string decodeEntities(std::u32string_view text);

private:
    // A tag starting at pos_ (which holds "<"): fills the token and moves past
    // it, or returns false and leaves everything as it was.
    bool readTag(HtmlToken& token);
    // "<!...>" or "<?...>" at pos_: moves past it, or returns false.
    bool skipDeclaration();
    size_t tagLimit() const;

    std::u32string_view html_;
    size_t pos_ = 0;
};

}  // namespace rt
