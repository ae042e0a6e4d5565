#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;

namespace rt {
class Event;
}

// What the VIP window's two pay pages share: ten amount tiles with a mark
// on the chosen one, a free digits entry whose greyed hint goes on focus and
// comes back when it is left empty, and the amount the choice makes. A page
// derives from it, builds its own entry, and says what its hint and
// description read and what its pay button does. The chosen tile is the
// page's own static, handed in, so each page keeps its choice across
// openings however often it is rebuilt.
class AmountPicker : public rt::Object {
public:
    static constexpr std::string_view POINT_CLASS = "asset.ui.active.vipMc.PointMc";
    // Tile n's amount in yuan; place 0 is the free entry.
    static constexpr std::array<int, 11> AMOUNTS = {0, 10, 30, 50, 100, 200, 500, 1000, 2000, 3000, 5000};
    static constexpr int MAX_CHARS = 5;
    static constexpr const char* PLACEHOLDER_COLOR = "#6B6458";

    ~AmountPicker() override;

    int payRmb = 0;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

protected:
    // Builds the skin of skinClass under that name, the tiles' mark, the
    // description and the taps; without the skin only the mark is made.
    AmountPicker(int& selectId, std::string_view skinClass, std::string_view name);

    // A text part of holder made a digits-only entry (maxChars 0: no cap).
    static std::shared_ptr<rt::TextField> digitsField(
        const std::shared_ptr<rt::DisplayObjectContainer>& holder, std::string_view name, int maxChars);

    virtual std::string placeholder() const = 0;
    virtual void writeDescription() = 0;
    virtual void onPay() = 0;
    // After a tap chose a tile, before the page redraws.
    virtual void onTileChosen() {}

    void listenEntry(bool on);
    // Draws the choice: the mark on the chosen tile and its amount, or, for
    // a typed amount, no mark and what the entry reads.
    void update();
    void restorePlaceholder();

    std::shared_ptr<rt::TextField> input_;
    std::shared_ptr<rt::TextField> desc_;
    std::shared_ptr<rt::DisplayObject> point_;
    std::shared_ptr<Touch> touch_;

private:
    void onFocusIn(rt::Event&);
    void onFocusOut(rt::Event&);
    void onChange(rt::Event&);
    void onClick(const rt::Value& target);

    int& selectId_;
};
