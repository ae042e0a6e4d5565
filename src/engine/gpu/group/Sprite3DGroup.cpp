/*
 * Plays a group description. setupUrl takes it from the shared cache or waits for the loader,
 * setupXml builds the children with one tween target each, and addUv steps the timeline before the
 * base walk, so values set by a step are used in the same pass. Children, tween targets and
 * running tweens are all keyed by the child's name. Listeners and tweens point back at the group,
 * so they are withdrawn when it changes its description, is disposed or is destroyed.
 */
#include "engine/gpu/group/Sprite3DGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/event/EventManager.h"
#include "engine/gpu/group/Sprite3DTween.h"
#include "engine/load/LoadManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

// A null entry is an answer too, so callers test the pointer after a successful find.
std::unordered_map<std::string, std::shared_ptr<const GroupXml>>& Sprite3DGroup::cache() {
    static std::unordered_map<std::string, std::shared_ptr<const GroupXml>> descriptions;
    return descriptions;
}

void Sprite3DGroup::clearCache() {
    // Groups already built share ownership of their description and play on.
    cache().clear();
}

Sprite3DGroup::Sprite3DGroup() = default;

Sprite3DGroup::~Sprite3DGroup() {
    // The load listener is bound to this object and the tweens report to its onTweenEnd, so both
    // are withdrawn before the members go.
    stopLoading();
    for (const auto& [name, target] : tweenTargets_) QvTween::del(target.get());
}

// --- Loading ---

void Sprite3DGroup::setupUrl(const std::string& url, bool) {
    if (!url_.empty() && url == url_) return;
    // Has to run before url_ changes, because the event name to stop listening to is built from
    // the old URL.
    stopLoading();
    url_ = url;
    auto found = cache().find(url);
    if (found != cache().end()) {
        if (found->second) setupXml(found->second);
        return;
    }
    // The flag and the listener are in place before load is called, so an answer sent from within
    // that call is still heard and cleaned up.
    loading_ = true;
    EventManager::addEventListener(LoadManager::eventOf(url),
                                   rt::listener(this, &Sprite3DGroup::onDescription));
    LoadManager::load(url);
}

void Sprite3DGroup::stopLoading() {
    if (!loading_) return;
    loading_ = false;
    EventManager::removeEventListener(LoadManager::eventOf(url_),
                                      rt::listener(this, &Sprite3DGroup::onDescription));
}

void Sprite3DGroup::onDescription(const rt::Value& answer) {
    stopLoading();
    // The first group to hear the answer reads it for every other.
    auto found = cache().find(url_);
    if (found == cache().end()) {
        std::shared_ptr<const GroupXml> description;
        const std::shared_ptr<rt::ByteArray> bytes = answer.sharedBytes();
        if (!bytes) {
            rt::log("gpu", "group description cannot be fetched: " + url_);
        } else if (auto read = GroupXml::read(bytes->view(), url_); !read) {
            rt::log("gpu", "group description refused: " + url_ + ": " + read.error());
        } else {
            description = std::make_shared<const GroupXml>(std::move(read).value());
        }
        // A failure is stored as null, which spares later groups another load of the same URL.
        found = cache().emplace(url_, std::move(description)).first;
    }
    if (found->second) setupXml(found->second);
}

void Sprite3DGroup::setup(const std::shared_ptr<TextureData>&, bool) {
    throw std::logic_error(std::string(SETUP_REFUSED));
}

// --- Applying a description ---

void Sprite3DGroup::setupXml(const std::shared_ptr<const GroupXml>& description) {
    description_ = description;
    totalFrames = description->totalFrames;
    // Also sets needLoadNum to 0, so it must come before the children are counted below.
    clearChildObj();
    // A child may report its texture from within setupUrl. Without this flag the first such child
    // would bring needLoadNum from 1 to 0 and announce the group while its siblings are not yet
    // built.
    applying_ = true;
    for (const GroupXml::Child& entry : description->sprites) {
        auto child = std::make_shared<Sprite3D>();
        setValues(*child, entry.init);
        child->addEventListener(SETUP_END, rt::listener(this, &Sprite3DGroup::onChildSetup));
        // Counted before setupUrl so that an immediate answer finds something to count down.
        ++needLoadNum;
        child->setupUrl(entry.imageUrl);
        addChild(child);
        // When two Sprites share a name both stay in the child list, but the name, and with it
        // tweens and play switches, belongs to the later one.
        childObj[entry.name] = child;
        tweenTargets_[entry.name] = std::make_shared<Sprite3DTween>(child);
    }
    cFrame = 0;
    applying_ = false;
    // Covers the case in which every child answered during the loop; a description without sprites
    // sends nothing.
    if (!description->sprites.empty() && needLoadNum == 0) sendSetupEnd();
}

void Sprite3DGroup::onChildSetup(const rt::Value& payload) {
    if (auto child = payload.native<Sprite3D>()) {
        // Each child counts once: a texture set on it later must not lower the count again.
        child->removeEventListener(SETUP_END, rt::listener(this, &Sprite3DGroup::onChildSetup));
    }
    if (needLoadNum > 0 && --needLoadNum == 0 && !applying_) sendSetupEnd();
}

void Sprite3DGroup::clearChildObj() {
    // Tweens go first so that none writes to a disposed child.
    for (const auto& [name, target] : tweenTargets_) QvTween::del(target.get());
    tweenTargets_.clear();
    tweeningDict.clear();
    std::map<std::string, std::shared_ptr<Sprite3D>> children;
    // Emptying childObj before the dispose calls keeps anything they trigger from changing the map
    // being walked.
    children.swap(childObj);
    for (const auto& [name, child] : children) child->dispose();
    needLoadNum = 0;
}

std::shared_ptr<Sprite3D> Sprite3DGroup::getChild(const std::string& name) const {
    auto found = childObj.find(name);
    return found == childObj.end() ? nullptr : found->second;
}

// --- The timeline ---

void Sprite3DGroup::addUv(const StageValue& parentState) {
    // A group of one frame is never stepped, so its tweens and play switches do not run.
    if (totalFrames > 1 && isPlaying() && description_) step();
    Sprite3D::addUv(parentState);
}

void Sprite3DGroup::step() {
    // With totalFrames 20, twenty passes move cFrame from 1 to 20. The next reaches 21, queues
    // "play_end" and returns to 0, and the one after that restores the starting values here and
    // enters frame 1.
    if (cFrame == 0) {
        for (const GroupXml::Child& entry : description_->sprites) {
            auto found = childObj.find(entry.name);
            // A later Sprite of the same name took the name over.
            if (found != childObj.end()) setValues(*found->second, entry.init);
        }
    }
    ++cFrame;
    if (cFrame > totalFrames) {
        // The queue holds a shared reference, so the group must itself be owned by a shared_ptr.
        PRESENT_OVER.push_back(std::static_pointer_cast<Sprite3D>(shared_from_this()));
        cFrame = 0;
    }
    // The lookups use cFrame after the wrap, so entries filed under frame 0, as when the attribute
    // is absent, take effect in the closing pass of a cycle.
    if (auto tweens = description_->tweens.find(cFrame); tweens != description_->tweens.end()) {
        for (const auto& [name, v] : tweens->second) startTween(name, v);
    }
    if (auto plays = description_->plays.find(cFrame); plays != description_->plays.end()) {
        for (const auto& [name, on] : plays->second) {
            if (auto child = getChild(name)) child->setIsPlaying(on);
        }
    }
}

void Sprite3DGroup::setValues(Sprite3D& child, const Value& v) {
    child.x = v.x;
    child.y = v.y;
    child.alpha = v.a;
    child.rotation = v.r;
    child.scaleX = v.sx;
    child.scaleY = v.sy;
    child.setIsPlaying(v.isPlayer);
}

void Sprite3DGroup::startTween(const std::string& name, const Value& v) {
    auto child = getChild(name);
    auto target = tweenTargets_.find(name);
    // Names in the timeline that match no child are ignored.
    if (!child || target == tweenTargets_.end()) return;
    if (v.needSetStart) {
        child->x = v.tx;
        child->y = v.ty;
        child->alpha = v.ta;
        child->rotation = v.tr;
        child->scaleX = v.tsx;
        child->scaleY = v.tsy;
    }
    tweeningDict.insert(name);
    // A tween that ends before it starts still makes its one move.
    const int frames = std::max(1, v.end - cFrame + 1);
    // Start 1 and end 20 give 20 frames; start 8 and end 5 give -2, raised to 1. The name travels
    // along so that onTweenEnd knows which entry to erase.
    QvTween::to(
        target->second, frames,
        {{"x", v.x}, {"y", v.y}, {"alpha", v.a}, {"rotation", v.r}, {"scaleX", v.sx}, {"scaleY", v.sy}},
        rt::listener(this, &Sprite3DGroup::onTweenEnd), rt::Value(name), true);
}

void Sprite3DGroup::onTweenEnd(const rt::Value& name) {
    tweeningDict.erase(name.toString());
}

void Sprite3DGroup::rePlay() {
    // The children keep their present values until the next step, which sees position 0 and resets
    // them.
    cFrame = 0;
    for (const std::string& name : tweeningDict) {
        if (auto target = tweenTargets_.find(name); target != tweenTargets_.end())
            QvTween::del(target->second.get());
    }
    tweeningDict.clear();
}

void Sprite3DGroup::dispose() {
    clearChildObj();
    stopLoading();
    // Without a description addUv no longer steps, even if the group is still marked as playing.
    description_.reset();
    Sprite3D::dispose();
}
