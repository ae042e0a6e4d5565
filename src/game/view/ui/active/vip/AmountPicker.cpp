/*
 * Lets the player pick an amount from preset tiles or type one, and keeps payRmb in step with the
 * choice. selectId_ refers to an int owned by the creator: a valid index above 0 means a tile, 0 a
 * typed amount. Taps and edits change it and then call update, which settles the amount, the
 * marker and the description.
 */
#include "game/view/ui/active/vip/AmountPicker.h"

#include <charconv>

#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "runtime/display/Event.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

// selectId is kept by reference, so the caller's variable must outlive the picker and shows each
// change at once.
AmountPicker::AmountPicker(int& selectId, std::string_view skinClass, std::string_view name)
    : selectId_(selectId) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(skinClass);
    point_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(POINT_CLASS);
    // The marker is placed on top of a tile and must not catch touches meant for it.
    if (auto mark = std::dynamic_pointer_cast<rt::InteractiveObject>(point_)) mark->setMouseEnabled(false);
    if (!skin) return;
    skin->setName(name);
    desc_ = skin->getChild<rt::TextField>("descTxt");
    if (desc_) desc_->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AmountPicker::onClick));
}

AmountPicker::~AmountPicker() {
    if (touch_) touch_->stop();
}

// Gives null when the holder or the field is missing. A maxChars of 0 or less leaves the length
// limit as it is.
std::shared_ptr<rt::TextField> AmountPicker::digitsField(
    const std::shared_ptr<rt::DisplayObjectContainer>& holder, std::string_view name, int maxChars) {
    auto field = holder ? holder->getChild<rt::TextField>(name) : nullptr;
    if (!field) return nullptr;
    field->setType(rt::TextFieldType::Input);
    field->setRestrict(std::string("0-9"));
    if (maxChars > 0) field->setMaxChars(maxChars);
    return field;
}

// Switching off must name the same three pairs of event and handler as switching on, or one would
// stay registered.
void AmountPicker::listenEntry(bool on) {
    if (!input_) return;
    const auto in = rt::eventListener(this, &AmountPicker::onFocusIn);
    const auto out = rt::eventListener(this, &AmountPicker::onFocusOut);
    const auto change = rt::eventListener(this, &AmountPicker::onChange);
    if (on) {
        input_->addEventListener(rt::FocusEvent::FOCUS_IN, in);
        input_->addEventListener(rt::FocusEvent::FOCUS_OUT, out);
        input_->addEventListener(rt::Event::CHANGE, change);
    } else {
        input_->removeEventListener(rt::FocusEvent::FOCUS_IN, in);
        input_->removeEventListener(rt::FocusEvent::FOCUS_OUT, out);
        input_->removeEventListener(rt::Event::CHANGE, change);
    }
}

void AmountPicker::restorePlaceholder() {
    if (!input_) return;
    input_->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(placeholder()), PLACEHOLDER_COLOR));
}

void AmountPicker::update() {
    // Index 0 is excluded because it stands for a typed amount.
    if (selectId_ > 0 && selectId_ < static_cast<int>(AMOUNTS.size())) {
        auto tile = skin->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(selectId_));
        // The marker's parent tells which tile was drawn last. Typing takes the marker off, so
        // choosing the same tile again afterwards does redraw.
        if (point_ && tile && point_->parent() == tile.get()) return;
        payRmb = AMOUNTS[selectId_];
        restorePlaceholder();
        writeDescription();
        if (point_ && tile) tile->addChild(point_);
        return;
    }
    if (point_ && point_->parent()) point_->parent()->removeChild(point_.get());
    // from_chars leaves its target untouched when it finds no leading digits or the number does
    // not fit, so the zero set here is the result then. "250" gives 250.
    payRmb = 0;
    if (input_) {
        const std::string text = input_->text();
        std::from_chars(text.data(), text.data() + text.size(), payRmb);
    }
    writeDescription();
}

void AmountPicker::onFocusIn(rt::Event&) {
    // Clears the placeholder only; an amount already typed stays for editing.
    if (input_ && input_->text() == placeholder()) input_->setText("");
}

void AmountPicker::onFocusOut(rt::Event&) {
    if (input_ && input_->text().empty()) restorePlaceholder();
}

void AmountPicker::onChange(rt::Event&) {
    // Typing cancels the tile: 0 fails the range test in update, which then reads the field.
    selectId_ = 0;
    update();
}

void AmountPicker::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "payBtn") return onPay();
        if (name.rfind("tile_", 0) == 0) {
            int n = 0;
            // Skips the five characters of "tile_", so "tile_3" gives 3. A name without digits
            // leaves n at 0 and is rejected.
            std::from_chars(name.data() + 5, name.data() + name.size(), n);
            if (n <= 0 || n >= static_cast<int>(AMOUNTS.size())) return;
            selectId_ = n;
            // Runs once selectId_ holds the new tile but before update has changed payRmb and the
            // marker.
            onTileChosen();
            return update();
        }
    }
}
