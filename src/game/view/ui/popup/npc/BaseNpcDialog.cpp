/*
 * Runs an NPC dialog from the loading of its skin to showing, tapping and hiding it. A subclass
 * calls load(), the loader's event brings onSkin(), and that builds the skin, the touch handling
 * and the portrait before it calls show(). Until a skin exists show() and hide() return at once;
 * after that each show() refreshes the portrait and calls draw(), and each hide() calls clean()
 * before it takes the parts off the stage.
 */
#include "game/view/ui/popup/npc/BaseNpcDialog.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/base/RoleIconWithName.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

BaseNpcDialog::BaseNpcDialog(std::shared_ptr<rt::DisplayObjectContainer> parent, std::string url,
                             std::string className, int portraitId, std::string portraitPart,
                             std::string nameField)
    : parent_(std::move(parent)),
      url_(std::move(url)),
      className_(std::move(className)),
      portraitId_(portraitId),
      portraitPart_(std::move(portraitPart)),
      nameField_(std::move(nameField)) {
    backdrop = std::make_shared<rt::Sprite>();
}

// A dialog destroyed while its skin is loading has to withdraw the listener, which points at this
// object, and the loading sign it put up. skinWait_ tells whether that sign is still its own to
// hide.
BaseNpcDialog::~BaseNpcDialog() {
    EventManager::removeEventListener(UiLoader::eventOf(url_), rt::listener(this, &BaseNpcDialog::onSkin));
    if (skinWait_) SmallLoading::hide();
}

void BaseNpcDialog::load() {
    SmallLoading::show(0);
    skinWait_ = true;
    // Listening starts before the load, because a movie already in answers within the call.
    EventManager::addEventListener(UiLoader::eventOf(url_), rt::listener(this, &BaseNpcDialog::onSkin));
    UiLoader::load(url_);
}

void BaseNpcDialog::onSkin(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(url_), rt::listener(this, &BaseNpcDialog::onSkin));
    skinWait_ = false;
    SmallLoading::hide();
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(className_);
    // When no skin can be made touch_ stays null too, which is why show() and hide() test skin
    // before they use it.
    if (!skin) return;
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BaseNpcDialog::onClick));
    auto name = nameField_.empty() ? nullptr : skin->getChild<rt::TextField>(nameField_);
    if (name) name->setMouseEnabled(false);
    if (auto holder = skin->getChild<rt::DisplayObjectContainer>(portraitPart_))
        portrait = std::make_shared<RoleIconWithName>(holder, name);
    align();
    show();
}

void BaseNpcDialog::show() {
    if (!skin) return;
    if (auto parent = parent_.lock()) {
        // Added first so that it lies beneath the skin and does not cover the buttons.
        parent->addChild(backdrop);
        parent->addChild(skin);
    }
    touch_->start();
    if (portrait) portrait->update(portraitId(), portraitName());
    draw();
}

void BaseNpcDialog::hide() {
    if (!skin) return;
    clean();
    for (const std::shared_ptr<rt::DisplayObject>& part :
         {std::static_pointer_cast<rt::DisplayObject>(skin),
          std::static_pointer_cast<rt::DisplayObject>(backdrop)}) {
        // Each part leaves whichever parent it has now, so a second hide() finds none and removes
        // nothing.
        if (part->parent()) part->parent()->removeChild(part.get());
    }
    touch_->stop();
}

void BaseNpcDialog::align() {
    StageCover::draw(*backdrop);
    if (!skin) return;
    // The shift halves and drops the remainder: a stage 1135 wide puts the skin at 567.
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
}

void BaseNpcDialog::onClick(const rt::Value& target) {
    // Walks from the tapped part up to the skin, so a tap on a label inside closeBtn still closes
    // the dialog once the walk reaches the button. The skin's own name is not tested.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            close();
            return;
        }
        if (onButton(at->name())) return;
    }
}
