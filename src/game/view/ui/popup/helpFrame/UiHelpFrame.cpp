#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"

#include <string>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/table/UiHelpTable.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.4;
// Below the text, so its last line does not touch the window's edge.
constexpr double TEXT_BOTTOM_MARGIN = 20;
constexpr double GLIDE_SPEED = 9;

std::string helpText(int id) {
    if (!UiHelpTable::data) return {};
    auto row = UiHelpTable::data->find(id);
    if (row == UiHelpTable::data->end() || !row->second) return {};
    return row->second->txt;
}

}  // namespace

UiHelpFrame::UiHelpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : parent(host) {
    SPEED = GLIDE_SPEED;
    bg = std::make_shared<rt::Sprite>();
    skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::helpMc());
    if (skin) {
        // A drag anywhere on the text moves it: the content takes presses as a
        // whole, and the skin itself only passes them on to its parts.
        skin->setMouseEnabled(false);
        contentMc = skin->getChild<rt::DisplayObjectContainer>("contentMc");
        maskMc = skin->getChildByName("maskMc");
        if (contentMc) {
            contentMc->setMouseChildren(false);
            explainTxt = contentMc->getChild<rt::TextField>("explainTxt");
            CONTENT_MC_Y = contentMc->y();
            // The window clips the text unless the skin already masks it.
            if (maskMc && !contentMc->mask() && !maskMc->maskedObject()) contentMc->setMask(maskMc);
        }
        touch = std::make_shared<Touch>(skin);
        touch->addEventListener(Touch::CLICK, rt::listener(this, &UiHelpFrame::onClick));
    }
    addToParent();
    align();
}

UiHelpFrame::~UiHelpFrame() {
    if (touch) touch->stop();
}

void UiHelpFrame::update(int id) {
    if (!explainTxt || !contentMc || !maskMc) return;
    explainTxt->setHtmlText(helpText(id));
    UiConfig::setTextFont(*explainTxt);
    explainTxt->setHeight(explainTxt->textHeight() + TEXT_BOTTOM_MARGIN);
    setup(contentMc, DIR_Y, maskMc);
    if (explainTxt->height() > maskMc->height()) {
        // A long text stays where the last one was left, held in its own range.
        setTilePoint(tilePoint());
        listenDrag(true);
    } else {
        contentMc->setY(CONTENT_MC_Y);
        listenDrag(false);
    }
}

void UiHelpFrame::show() {
    addToParent();
}

void UiHelpFrame::hide() {
    if (!skin) return;
    if (auto* owner = skin->parent()) owner->removeChild(skin.get());
    if (auto* owner = bg->parent()) owner->removeChild(bg.get());
    touch->stop();
    // A drag cut short by the hide is over; the next one starts afresh.
    isMoveing = false;
}

void UiHelpFrame::align() {
    if (skin) {
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    drawBackdrop();
}

void UiHelpFrame::addToParent() {
    auto host = parent.lock();
    if (!host || !skin) return;
    host->addChild(bg);
    host->addChild(skin);
    touch->start();
}

void UiHelpFrame::drawBackdrop() {
    StageCover::draw(*bg, BACKDROP_ALPHA);
}

void UiHelpFrame::listenDrag(bool on) {
    if (!touch || on == dragListened_) return;
    dragListened_ = on;
    if (on) {
        touch->addEventListener(Touch::MOVE, rt::listener(this, &UiHelpFrame::onMove));
        touch->addEventListener(Touch::MOVE_END, rt::listener(this, &UiHelpFrame::onMoveEnd));
    } else {
        touch->removeEventListener(Touch::MOVE, rt::listener(this, &UiHelpFrame::onMove));
        touch->removeEventListener(Touch::MOVE_END, rt::listener(this, &UiHelpFrame::onMoveEnd));
    }
}

void UiHelpFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    if (object->name() != CLOSE_BTN && object->name() != TRUE_BTN) return;
    PopupLayer::hide(*this);
}

void UiHelpFrame::onMove(const rt::Value& /*target*/) {
    move(touch->startY - touch->stageY);
}

void UiHelpFrame::onMoveEnd(const rt::Value& /*target*/) {
    moveEnd();
}
