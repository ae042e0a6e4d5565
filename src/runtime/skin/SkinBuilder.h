#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/ChildPlacement.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/SkinClassTable.h"

namespace rt {

class TextField;

// Makes display objects from the classes of a SkinClassTable: symbols (as
// their code base class when it is registered, else as a Sprite or
// MovieClip), bitmap classes (as a Bitmap) and each part of a symbol.
//
// A clip's parts are made by the factories of its timeline whenever a frame
// needs them, so one creation may go on long after create() returned. Every
// creation, whether create() or one such factory, is bounded: parts nested
// deeper than MAX_DEPTH, or beyond MAX_OBJECTS made in it, are left out and
// the log says so once. Cycles are refused when a library loads; the bounds
// stop what load checks cannot see (a library defining a huge fan-out).
//
// Cheap to make: it only holds the table.
class SkinBuilder {
public:
    static constexpr int MAX_DEPTH = 32;  // symbols inside symbols
    static constexpr int MAX_OBJECTS = 20000;

    explicit SkinBuilder(std::shared_ptr<SkinClassTable> table) : table_(std::move(table)) {}

    SkinClassTable& table() { return *table_; }

    // A new instance of the class; null when it is not defined or is a sound.
    std::shared_ptr<DisplayObject> create(std::string_view className);
    // withBase false makes the plain Sprite or MovieClip, for measuring.
    std::shared_ptr<Sprite> createSymbol(SkinSymbol& symbol, bool withBase);
    // The part with everything but its place and alpha, which its placement carries.
    std::shared_ptr<DisplayObject> createChild(const SkinChildDef& child);
    // A part of `owner` as its timeline places it.
    ChildPlacement placement(std::weak_ptr<SkinSymbol> owner, const SkinChildDef& child);

private:
    // Counts one object of the current creation, and a level of nesting for
    // a symbol; false when it is over its bounds.
    class Scope {
    public:
        Scope(SkinClassTable::Budget& budget, std::string_view what, bool nests);
        ~Scope() {
            --budget_.active;
            if (nests_) --budget_.depth;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        explicit operator bool() const { return ok_; }

    private:
        SkinClassTable::Budget& budget_;
        bool nests_;
        bool ok_;
    };

    std::shared_ptr<DisplayObject> createPart(const SkinChildDef& child);
    static std::shared_ptr<TextField> createText(const SkinTextDef& text);
    static void applyLook(DisplayObject& object, const SkinChildDef& child);
    Matrix matrixOf(const SkinChildDef& child);
    Rectangle naturalBounds(const SkinChildDef& child);

    std::shared_ptr<SkinClassTable> table_;
};

}  // namespace rt
