#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseRole;
// One mark on a minimap: the picture of another player or a wild NPC at its
// place in the shown area, and on the big map its name above it. A mark
// follows its role's own events (moves, record changes, disposal) and holds
// the role only weakly, so a role that goes without a word just leaves an
// empty mark.
//
// Ownership: the map that shows the mark owns it through its list (`next`
// holds the following mark, `prev` is a plain back link); a disposed mark is
// unlinked by `disposeBack` and handed to MapMark's pool, which then owns it
// through the same `next`.
class MarkBitmap : public rt::Bitmap {
public:
    using DisposeBack = std::function<void(MarkBitmap&)>;

    static constexpr int LABEL_SIZE = 16;
    static constexpr int LABEL_GAP = 5;

    std::shared_ptr<MarkBitmap> next;
    MarkBitmap* prev = nullptr;
    std::weak_ptr<BaseRole> roleView;
    double mapSizeX = 1;
    double mapSizeY = 1;
    std::weak_ptr<rt::DisplayObjectContainer> zParent;
    DisposeBack disposeBack;
    std::shared_ptr<rt::TextField> text;
    bool needTxt = false;

    void update(const std::shared_ptr<BaseRole>& role, double scaleX, double scaleY,
                const std::shared_ptr<rt::DisplayObjectContainer>& container, DisposeBack back,
                bool withTxt = false);
    void onChange(const rt::Value& = rt::Value());
    void dispose(const rt::Value& = rt::Value());

private:
    void onInfo(const rt::Value&);
    void choose();
    void takeOff();
    void showLabel(const std::string& name, int quality);
    void listen(BaseRole& role, bool on);
};
