#include "engine/gpu/Sprite3D.h"

#include <algorithm>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/gpu/texture/Frame.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/gpu/util/FrameSound.h"
#include "engine/gpu/util/Prefetch.h"
#include "engine/util/GetBoolFromByteArray.h"
#include "runtime/io/Log.h"

namespace {

// A hit-rectangle edge as an int, cut toward zero; out-of-range or NaN
// states give an edge no touch reaches rather than undefined behaviour.
int edge(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return int(v);
}

}  // namespace

Sprite3D::Sprite3D() {
    textureAnswer_ = rt::listener(this, &Sprite3D::onTextureAnswer);
    Sprite3D::init();
}

Sprite3D::~Sprite3D() {
    for (const auto& child : childList) child->parent_ = nullptr;
    stopWaiting();
    releaseTexture();
}

void Sprite3D::init() {
    childList.clear();
    interactiveList.clear();
}

void Sprite3D::sendPresentOver() {
    // Taken out first: a callback may run a pass of its own or queue again.
    std::vector<std::shared_ptr<Sprite3D>> due;
    due.swap(PRESENT_OVER);
    for (auto it = due.rbegin(); it != due.rend(); ++it) (*it)->onPresentOver();
    due.clear();
    if (PRESENT_OVER.empty()) PRESENT_OVER.swap(due);  // keeps the capacity: no allocation next pass
}

rt::Value Sprite3D::self() {
    return rt::Value(std::static_pointer_cast<rt::Object>(weak_from_this().lock()));
}

int Sprite3D::currentFrame() const {
    const int head = int(_currentFrame);
    return totalFrame > 0 ? std::min(head, totalFrame - 1) : head;
}

void Sprite3D::setCurrentFrame(int value) {
    if (!textureData || textureData->frames().empty()) return;
    const auto& frames = textureData->frames();
    value = std::clamp(value, 0, int(frames.size()) - 1);
    _currentFrame = value;
    frame = frames[size_t(value)].get();
    needMinMax = true;
}

void Sprite3D::setIsPlaying(bool playing) {
    isPlaying_ = playing;
}

void Sprite3D::stopAllPlaying() {
    isPlaying_ = false;
    for (const auto& child : childList) {
        if (auto* sprite = dynamic_cast<Sprite3D*>(child.get())) sprite->stopAllPlaying();
    }
}

// --- Textures ---

void Sprite3D::setupUrl(const std::string& url, bool) {
    if (url.empty()) {
        removeTextureData();
        return;
    }
    if (!lostUrl.empty()) {
        if (lostUrl == url) {
            _currentFrame = 0;
            return;
        }
        stopWaiting();
    }
    if (textureData) {
        if (textureData->fullUrl() == url) {
            _currentFrame = 0;
            sendSetupEnd();
            return;
        }
        releaseTexture();
    }
    // A cached picture is bound at once: no listener to register and no URL
    // to keep, which a tile ring re-pointing its sprites every move would
    // otherwise pay for each tile.
    if (auto ready = TextureManager::readyTextureData(url)) {
        setup(ready);
        return;
    }
    lostUrl = url;
    EventManager::addEventListener(url, textureAnswer_);
    // A prepared texture answers inside this call.
    TextureManager::loadTextureData(url);
}

void Sprite3D::onTextureAnswer(const rt::Value& answer) {
    if (auto data = answer.native<TextureData>()) {
        setup(data);
        return;
    }
    // The texture cannot be had: nothing to draw and nothing to wait for.
    stopWaiting();
}

void Sprite3D::setup(const std::shared_ptr<TextureData>& data, bool sendEvent) {
    stopWaiting();
    if (textureData) {
        if (textureData == data) {
            _currentFrame = 0;
            return;
        }
        releaseTexture();
    }
    textureData = data;
    if (data) {
        data->useStart();
        _currentFrame = 0;
        frame = data->frames().empty() ? nullptr : data->frames().front().get();
        totalFrame = int(data->frames().size());
        needMinMax = true;
    }
    if (sendEvent) sendSetupEnd();
}

void Sprite3D::setup2d(const rt::DisplayObject& source) {
    stopWaiting();
    releaseTexture();
    auto data = std::make_shared<TextureData>();
    textureData = data;
    data->useStart();
    data->toTextureData(source);
    _currentFrame = 0;
    frame = data->frames().empty() ? nullptr : data->frames().front().get();
    totalFrame = 1;
    needMinMax = true;
    sendSetupEnd();
}

void Sprite3D::removeTextureData() {
    stopWaiting();
    releaseTexture();
}

void Sprite3D::releaseTexture() {
    if (!textureData) return;
    // Moved out first: useEnd may pool the texture, and nothing may reach it
    // through this node afterwards.
    std::shared_ptr<TextureData> old = std::move(textureData);
    textureData.reset();
    frame = loasFrame = nullptr;
    old->useEnd();
}

void Sprite3D::stopWaiting() {
    if (lostUrl.empty()) return;
    EventManager::removeEventListener(lostUrl, textureAnswer_);
    lostUrl.clear();
}

void Sprite3D::sendSetupEnd() {
    dispatchEvent(SETUP_END, self());
}

// --- Children ---

bool Sprite3D::isAncestorOrSelf(const DisplayObject3D* node) const {
    for (const DisplayObject3D* n = this; n; n = n->parent_) {
        if (n == node) return true;
    }
    return false;
}

void Sprite3D::addChild(const std::shared_ptr<DisplayObject3D>& child) {
    addChildAt(child, int(childList.size()) + 1);
}

void Sprite3D::addChildAt(const std::shared_ptr<DisplayObject3D>& child, int index) {
    if (!child) return;
    // A node inside its own subtree would make the walk endless.
    if (isAncestorOrSelf(child.get())) {
        rt::log("gpu", "a sprite cannot hold itself or an ancestor");
        return;
    }
    std::shared_ptr<DisplayObject3D> keep = child;
    if (keep->parent_) keep->parent_->removeChild(keep.get());
    const size_t at = std::min(size_t(std::max(index, 0)), childList.size());
    childList.insert(childList.begin() + std::ptrdiff_t(at), keep);
    keep->parent_ = this;
}

void Sprite3D::removeChild(const DisplayObject3D* child) {
    auto it =
        std::find_if(childList.begin(), childList.end(), [child](const auto& c) { return c.get() == child; });
    if (it == childList.end()) return;
    std::shared_ptr<DisplayObject3D> keep = std::move(*it);
    childList.erase(it);
    keep->parent_ = nullptr;
}

int Sprite3D::getChildIndex(const DisplayObject3D* child) const {
    for (size_t i = 0; i < childList.size(); ++i) {
        if (childList[i].get() == child) return int(i);
    }
    return -1;
}

std::shared_ptr<DisplayObject3D> Sprite3D::getChildAt(int index) const {
    if (index < 0 || size_t(index) >= childList.size()) return nullptr;
    return childList[size_t(index)];
}

void Sprite3D::removeChildren() {
    std::vector<std::shared_ptr<DisplayObject3D>> children;
    children.swap(childList);
    for (const auto& child : children) child->parent_ = nullptr;
}

// --- The walk and the draw ---

void Sprite3D::addUv(const StageValue& p) {
    if (!visible) return;
    if (presentNum >= max) return;
    StageValue& s = stageValue;
    s.scaleX = p.scaleX * scaleX;
    s.scaleY = p.scaleY * scaleY;
    s.playSpeed = p.playSpeed * playSpeed;
    s.x = p.x + x * p.scaleX;
    s.y = p.y + y * p.scaleY;
    s.rgba = {p.rgba[0] * red, p.rgba[1] * green, p.rgba[2] * blue, p.rgba[3] * alpha};
    s.rotation = p.rotation + rotation;
    if (textureData) stepTexture();
    addChildrenUv(s);
}

void Sprite3D::addChildrenUv(const StageValue& state) {
    // By index: nothing in a walk changes the tree, but a subclass's walk
    // must not be able to crash it if it does.
    // In a large scene the child after next is asked for while this one
    // walks, and the next one's texture record and frame, which only its
    // node, asked for a child ago, tells (see present); the last pass
    // tells the size.
    const bool ahead = Prefetch::worth(passRecord.quads().size());
    const size_t n = childList.size();
    for (size_t i = 0; i < n; ++i) {
        if (ahead && i + 2 < n) Prefetch::ask(childList[i + 2].get(), sizeof(PassNode));
        if (ahead && i + 1 < n) {
            // Only a sprite derives from DisplayObject3D.
            const auto* next = static_cast<const Sprite3D*>(childList[i + 1].get());
            if (next->textureData) Prefetch::ask(next->textureData.get(), 128);
            if (next->frame) Prefetch::ask(next->frame);
        }
        childList[i]->addUv(state);
    }
}

void Sprite3D::stepTexture() {
    const auto& frames = textureData->frames();
    const int n = int(frames.size());
    if (n == 0) return;
    const StageValue& s = stageValue;
    // A transparent node still takes its slot; one without a GPU texture or
    // with no size does not.
    if (frame && textureData->texture() && frame->sx != 0 && frame->sy != 0 && s.scaleX != 0 &&
        s.scaleY != 0 && presentNum < max) {
        collectQuad(*frame);
    }
    if (isPlaying_) {
        // The remainder of division by n; one subtraction is exact for the
        // usual step below n frames, and fmod is kept for longer ones.
        _currentFrame += s.playSpeed;
        if (_currentFrame >= n) _currentFrame -= n;
        if (_currentFrame >= n) _currentFrame = std::fmod(_currentFrame, n);
        if (!(_currentFrame >= 0)) _currentFrame = 0;  // negative or NaN speeds stop at frame 0
    }
    loasFrame = frame;
    frame = frames[size_t(std::min(int(_currentFrame), n - 1))].get();
    needMinMax = true;
    if (isPlaying_ && n > 1 && needPlayEnd && _currentFrame + s.playSpeed >= n) {
        if (auto me = std::static_pointer_cast<Sprite3D>(weak_from_this().lock())) PRESENT_OVER.push_back(me);
    }
}

void Sprite3D::present() {
    // A scene of a few hundred players outgrows the cache, and its nodes
    // and texture records lie apart in memory: each would be waited for in
    // its turn. Only a sprite collects a quad, so the next node of the pass
    // is one; its record and frame, and the node after it, are asked for
    // now, while this quad is drawn.
    const auto* ahead = static_cast<const Sprite3D*>(next);
    if (ahead && Prefetch::worth(size_t(presentNum))) {
        if (ahead->textureData) Prefetch::ask(ahead->textureData.get(), 128);
        if (ahead->loasFrame) Prefetch::ask(ahead->loasFrame);
        if (ahead->next) Prefetch::ask(ahead->next, sizeof(PassNode));
    }
    const Frame* f = loasFrame;
    if (f && isPlaying_ && !f->sound.empty()) FrameSound::play(f->sound);
    if (f && textureData && textureData->canUse()) drawQuad(*textureData, *f, stageValue);
    ++currentPresent;
}

void Sprite3D::onPresentOver() {
    dispatchEvent(PLAY_END, self());
}

// --- Touches ---

void Sprite3D::computeHitRect() {
    const Frame& f = *frame;
    const StageValue& s = stageValue;
    double x0 = s.x + f.startX * s.scaleX, x1 = s.x + (double(f.width) + f.startX) * s.scaleX;
    double y0 = s.y + f.startY * s.scaleY, y1 = s.y + (double(f.height) + f.startY) * s.scaleY;
    if (s.scaleX < 0) std::swap(x0, x1);
    if (s.scaleY < 0) std::swap(y0, y1);
    minX = edge(x0), maxX = edge(x1), minY = edge(y0), maxY = edge(y1);
    needMinMax = false;
}

bool Sprite3D::hitTexture(const InteractiveEvent& event) {
    if (needMinMax) computeHitRect();
    if (event.stageX < minX || event.stageX > maxX || event.stageY < minY || event.stageY > maxY)
        return false;
    const rt::Value& mask = textureData->clickRect();
    if (mask.isNullish()) return true;
    const Frame& f = *frame;
    const StageValue& s = stageValue;
    // Pixel column and row in the image; a mirrored node counts from the
    // frame's far edge.
    double column = std::trunc((event.stageX - minX) / s.scaleX);
    double row = std::trunc((event.stageY - minY) / s.scaleY);
    column += column > 0 ? f.x : double(f.width) + f.x;
    row += row > 0 ? f.y : double(f.height) + f.y;
    const double rate = textureData->clickRectRate();
    return GetBoolFromByteArray::decodeByteArray(mask, column / rate, row / rate);
}

bool Sprite3D::interactive(const std::shared_ptr<InteractiveEvent>& event) {
    if (!visible || !event) return false;
    const int id = event->touchPointID;
    setHitMark(id, false);
    bool childHit = false;
    // Later children lie on top and are hit first. Listeners of the touch
    // events may change the list, hence the index and the held child.
    for (size_t i = childList.size(); i-- > 0;) {
        if (i >= childList.size()) continue;
        std::shared_ptr<DisplayObject3D> child = childList[i];
        if (!child->interactive(event)) continue;
        childHit = true;
        setHitMark(id, true);
        if (child->mouseEnabled) break;
    }
    if (!childHit && textureData && frame && hitTexture(*event)) {
        setHitMark(id, true);
        if (mouseEnabled) event->target = std::static_pointer_cast<DisplayObject3D>(weak_from_this().lock());
    }
    if (!hitMark(id)) return false;
    if (mouseEnabled) {
        if (!mouseChildren || !event->target) {
            event->target = std::static_pointer_cast<DisplayObject3D>(weak_from_this().lock());
        }
        dispatchEvent(event->type, rt::Value(std::static_pointer_cast<rt::Object>(event)));
    }
    return true;
}

// --- Events and life ---

void Sprite3D::addEventListener(std::string_view type, const rt::Callback& callback) {
    if (type == PLAY_END) needPlayEnd = true;
    DisplayObject3D::addEventListener(type, callback);
}

void Sprite3D::removeEventListener(std::string_view type, const rt::Callback& callback) {
    if (type == PLAY_END) needPlayEnd = false;
    DisplayObject3D::removeEventListener(type, callback);
}

void Sprite3D::dispose() {
    // Each child takes itself out of the list as it goes.
    std::vector<std::shared_ptr<DisplayObject3D>> children = childList;
    for (const auto& child : children) child->dispose();
    childList.clear();
    removeTextureData();
    needPlayEnd = false;
    DisplayObject3D::dispose();
}
