#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class RoleIconWithName;
class Touch;
// What the NPC dialogs share: a skin from the NPC's skin movie, centred
// over an invisible backdrop that keeps taps off the world, a portrait in
// "roleMc", and taps told apart by the tapped part's name. A dialog is a
// popup of the popup host, made at its first show and kept; it shows itself
// when its skin has loaded, and draws its content anew at every show.
class BaseNpcDialog : public rt::Object, public IChildFrame {
public:
    // portraitPart is the portrait's holder; nameField, when given, the
    // text part that shows the portrait's name.
    BaseNpcDialog(std::shared_ptr<rt::DisplayObjectContainer> parent, std::string url, std::string className,
                  int portraitId, std::string portraitPart = "roleMc", std::string nameField = {});
    ~BaseNpcDialog() override;

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::Sprite> backdrop;
    std::shared_ptr<RoleIconWithName> portrait;

    void show() override;
    void hide() override;
    void align() override;

protected:
    // The dialog's own content, drawn at each show.
    virtual void draw() {}
    // The portrait's id and name, read at each show.
    virtual int portraitId() const { return portraitId_; }
    virtual std::string portraitName() const { return {}; }
    virtual void clean() {}
    // A tap on a part of that name; false when the dialog has no such button.
    virtual bool onButton(std::string_view name) = 0;
    // Closes the dialog through the popup host.
    virtual void close() = 0;

    // Begins the skin's loading; the subclass's constructor calls it, since
    // a movie already in answers at once and its draw must exist then.
    void load();

private:
    void onSkin(const rt::Value&);
    void onClick(const rt::Value& target);

    // Weak: the host holds this frame, and a strong hold back would keep
    // both alive for ever.
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    const std::string url_;
    const std::string className_;
    const int portraitId_;
    const std::string portraitPart_;
    const std::string nameField_;
    std::shared_ptr<Touch> touch_;
    bool skinWait_ = false;
};
