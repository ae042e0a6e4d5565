#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// What the two item source popups share: a skin from the item sources'
// movie, centred over an invisible backdrop that keeps touches off what lies
// below, and one touch recogniser on the skin. The popup host makes each at
// its first show and keeps it; it shows itself when its skin has loaded, and
// an item asked for before then waits in pending().
class SourcePopup : public rt::Object, public IChildFrame {
public:
    static std::string URL();

    SourcePopup(std::shared_ptr<rt::DisplayObjectContainer> parent, std::string className);
    ~SourcePopup() override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::Sprite> backdrop;

    void show() override;
    void hide() override;
    void align() override;

protected:
    // The item whose sources are asked for, 0 for none.
    int pending = 0;
    std::shared_ptr<Touch> touch;

    // Builds the subclass's controls once the skin is in.
    virtual void build() {}
    // Draws the item pending.
    virtual void draw(int itemId) = 0;
    virtual void onClick(const rt::Value& target) = 0;
    // Begins the skin's loading; the subclass's constructor calls it, since
    // a movie already in answers at once and its build must exist then.
    void load();

private:
    void onSkin(const rt::Value&);

    // Weak: the host holds this popup, and a strong hold back would keep both
    // alive for ever.
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    const std::string className_;
    bool skinWait_ = false;
};
