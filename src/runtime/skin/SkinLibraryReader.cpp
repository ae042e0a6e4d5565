/*
 * Parses the XML of a skin library and walks the children of its root once, each child becoming a
 * symbol, bitmap or sound. One context is shared by all the readers of a walk. They report a fault
 * by throwing SkinReadError from any depth, and read() turns it into a failed Result, so a
 * half-filled library is dropped and not handed out.
 */
#include "runtime/skin/SkinLibraryReader.h"

#include <set>

#include "runtime/codec/Xml.h"
#include "runtime/io/FileSystem.h"
#include "runtime/skin/SkinDrawing.h"
#include "runtime/skin/SkinReadContext.h"
#include "runtime/skin/SkinReadError.h"
#include "runtime/skin/SkinSymbolReader.h"

namespace rt {

namespace {

// Class names are the runtime's qualified names: no spaces, no controls.
bool validClassName(std::string_view name) {
    if (name.empty() || name.size() > SkinLibraryReader::MAX_CLASS_NAME) return false;
    // The bytes are taken as unsigned so that those of multi-byte UTF-8 characters, from 0x80 up,
    // are accepted; as negative values they would count as controls.
    for (unsigned char c : name) {
        if (c <= ' ' || c == 0x7F) return false;
    }
    return true;
}

// The XML parser reports a byte offset at the end of its message.
long offsetOfXmlError(const std::string& message) {
    // The last occurrence is taken, in case the message quotes the same words earlier. The 11 is
    // the length of the searched text, so the number starts right after it; -1 stands for a
    // message without an offset.
    size_t at = message.rfind(" at offset ");
    return at == std::string::npos ? -1 : std::strtol(message.c_str() + at + 11, nullptr, 10);
}

// Made afresh for each read: the set of names and the context belong to a single library.
class LibraryWalk {
public:
    LibraryWalk(std::string_view text, const std::filesystem::path& folder) : context_(text, folder) {}

    SkinLibrary read(const XmlNode& root) {
        SkinAttributes a = context_.attrs(root);
        if (root.name() != "skins") a.fail("is no skin library: its root must be <skins>");
        a.allowOnly({});
        SkinLibrary library;
        for (const XmlNode& n : root.children()) readClass(context_.attrs(n), library);
        return library;
    }

private:
    std::string className(const SkinAttributes& a) {
        std::string name = a.required("class");
        if (!validClassName(name)) a.fail("has a class name with spaces or controls, or over 256 bytes");
        // One set serves all kinds of class, so a sound cannot take the name of a sprite in the
        // same library.
        if (!names_.insert(name).second) a.fail("defines " + name + " a second time");
        return name;
    }

    void readClass(const SkinAttributes& a, SkinLibrary& library) {
        std::string e = a.node().name();
        if (e == "sprite" || e == "clip") {
            a.allowOnly({"class", "base", "totalFrames"});
            // The last argument is false for a class of the library. SkinPartReader passes true,
            // with an empty name, for a symbol written inside another one.
            library.symbols.push_back(
                SkinSymbolReader(context_).read(a, className(a), a.text("base"), false));
        } else if (e == "bitmap") {
            library.bitmaps.push_back(readBitmap(a));
        } else if (e == "sound") {
            a.allowOnly({"class", "file"});
            std::string name = className(a);
            library.sounds.push_back({name, file(a)});
        } else {
            a.fail("is no class: a library holds <sprite>, <clip>, <bitmap> and <sound>");
        }
    }

    // A bitmap comes either from a file or from drawing elements on a canvas of a given size;
    // mixing the two fails, even if the file element only adds a width.
    std::shared_ptr<SkinBitmap> readBitmap(const SkinAttributes& a) {
        a.allowOnly({"class", "file", "width", "height", "smoothing"});
        std::string name = className(a);
        bool smoothing = a.flag("smoothing", false);
        if (a.has("file")) {
            if (a.has("width") || a.has("height") || !a.node().children().empty())
                a.fail("is either a file or a drawing, not both");
            return std::make_shared<SkinBitmap>(name, file(a), smoothing);
        }
        // The default 0 lies outside the accepted 1 to 2048, so below it can only mean that the
        // attribute was left out.
        int width = a.integer("width", 0, 1, 2048);
        int height = a.integer("height", 0, 1, 2048);
        if (width == 0 || height == 0) a.fail("needs a \"file\", or a \"width\" and \"height\" to draw in");
        auto art = std::make_shared<Shape>();
        SkinDrawing drawing(art->graphics());
        for (const XmlNode& n : a.node().children()) {
            SkinAttributes c = context_.attrs(n);
            // Checked before drawing, because draw() would take an unknown element for a shape.
            if (!SkinDrawing::isCommand(n.name()))
                c.fail("is no drawing element, which is all a picture holds");
            drawing.draw(c);
        }
        return std::make_shared<SkinBitmap>(name, std::move(art), width, height, smoothing);
    }

    // The path is resolved against the library's folder, and the message quotes the attribute as
    // it was written.
    std::filesystem::path file(const SkinAttributes& a) {
        Result<std::filesystem::path> path = fs::within(context_.folder, a.required("file"));
        if (!path) a.fail("names a file outside the library's folder: \"" + a.text("file") + "\"");
        return path.value();
    }

    SkinReadContext context_;
    std::set<std::string, std::less<>> names_;
};

}  // namespace

Result<SkinLibrary> SkinLibraryReader::read(std::string_view text, const std::filesystem::path& folder,
                                            std::string source) {
    Result<XmlDocument> document = Xml::parse(text);
    if (!document) {
        // The byte offset is turned into a line, so malformed XML is reported in the same
        // "source:line" form as faults found by the walk.
        int line = SkinSource(text).lineOfOffset(offsetOfXmlError(document.error()));
        return Result<SkinLibrary>::failure(document.kind(),
                                            source + ":" + std::to_string(line) + ": " + document.error());
    }
    try {
        SkinLibrary library = LibraryWalk(text, folder).read(document.value().root());
        // Moved only once the walk has succeeded, since the handler below still needs source for
        // its message.
        library.source = std::move(source);
        return Result<SkinLibrary>::success(std::move(library));
    } catch (const SkinReadError& e) {
        return Result<SkinLibrary>::failure(source + ":" + std::to_string(e.line) + ": " + e.message);
    }
}

}  // namespace rt
