#include "game/view/ui/popup/PopupLayer.h"

#include "game/view/ui/UiLayer.h"
#include "game/view/ui/tips/TipsLayer.h"

PopupLayer::Entry* PopupLayer::find(const std::shared_ptr<FrameClass>& cls) {
    for (auto& entry : registry_)
        if (entry.cls == cls) return &entry;
    return nullptr;
}

PopupLayer::Entry* PopupLayer::find(const IChildFrame& popup) {
    for (auto& entry : registry_)
        if (entry.popup.get() == &popup) return &entry;
    return nullptr;
}

std::shared_ptr<IChildFrame> PopupLayer::show(const std::shared_ptr<FrameClass>& cls) {
    if (!instance || !cls) return nullptr;
    std::shared_ptr<IChildFrame> popup;
    if (Entry* entry = instance->find(cls)) {
        // Marked before its show, which may show other popups and so move
        // the registry's entries.
        entry->showing = true;
        popup = entry->popup;
        popup->show();
    } else {
        popup = cls->create(instance);
        if (!popup) return nullptr;
        // A new popup shows itself once its skin has loaded.
        instance->registry_.push_back(Entry{cls, popup, true});
    }
    instance->putBelowTips();
    return popup;
}

void PopupLayer::hide(const std::shared_ptr<FrameClass>& cls) {
    if (!instance) return;
    Entry* entry = instance->find(cls);
    if (!entry) return;
    entry->showing = false;
    entry->popup->hide();
}

void PopupLayer::hide(IChildFrame& popup) {
    // Unmarked before its hide, which may show it again (a popup with a
    // follow-up waiting).
    if (Entry* entry = instance ? instance->find(popup) : nullptr) entry->showing = false;
    popup.hide();
}

void PopupLayer::hideAll() {
    if (!instance) return;
    // Copies: a popup's hide may show or hide others.
    std::vector<std::shared_ptr<IChildFrame>> showing;
    for (auto& entry : instance->registry_) {
        if (entry.showing) showing.push_back(entry.popup);
        entry.showing = false;
    }
    for (const auto& popup : showing) popup->hide();
}

bool PopupLayer::isShowing(const std::shared_ptr<FrameClass>& cls) {
    if (!instance) return false;
    Entry* entry = instance->find(cls);
    return entry && entry->showing;
}

void PopupLayer::align() {
    std::vector<std::shared_ptr<IChildFrame>> showing;
    for (const auto& entry : registry_)
        if (entry.showing) showing.push_back(entry.popup);
    for (const auto& popup : showing) popup->align();
}

void PopupLayer::putBelowTips() {
    const auto& ui = UiLayer::instance;
    if (!ui) return;
    if (auto* owner = parent()) owner->removeChild(this);
    int index = ui->tipsLayer ? ui->getChildIndex(ui->tipsLayer.get()) : -1;
    if (index < 0) index = ui->numChildren();
    ui->addChildAt(std::dynamic_pointer_cast<rt::DisplayObject>(shared_from_this()), index);
}
