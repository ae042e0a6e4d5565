#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gpu/DisplayObject3D.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"

// A node of the GPU scene: a textured, optionally animated quad that holds
// further nodes. Map tiles, buildings, roles, effects and backgrounds are
// sprites or subclasses of it.
//
//     auto role = std::make_shared<Sprite3D>();
//     role->addEventListener(Sprite3D::SETUP_END, rt::listener(this, &RoleView::onReady));
//     role->setupUrl("role/1001.xml");   // an atlas: frames of one image
//     role->setIsPlaying(true);
//     scene->addChild(role);
//
// Each node keeps its position, scale, rotation, colour factors and play
// speed relative to its parent; the walk of each pass (addUv) combines them
// down the tree into the node's stageValue, collects one quad per visible
// textured node and advances the play heads. Positions are scaled by the
// parent's scale but not turned by its rotation.
//
// A node holds one reference (useStart) on the TextureData it shows and
// gives it back when it shows another, is disposed or is destroyed; the
// texture cache decides when the texture goes. Children are owned by their
// parent; a child has at most one parent, and adding it elsewhere moves it.
//
// "setup_end" (payload the node) follows every texture that is set;
// "play_end" is sent after the pass in which a playing head is about to wrap,
// only while somebody listens to it. Touch events are sent under their type
// ("touchBegin", "touchEnd") by mouse-enabled nodes on the hit path.
//
// The constructor runs Sprite3D's init; a subclass builds its own children
// in its own constructor (C++ calls no override from a base constructor).
class Sprite3D : public DisplayObject3D {
public:
    static constexpr std::string_view PLAY_END = "play_end";
    static constexpr std::string_view SETUP_END = "setup_end";

    // The nodes whose "play_end" is due after the current pass, in the order
    // the walk queued them.
    static inline std::vector<std::shared_ptr<Sprite3D>> PRESENT_OVER;
    // Sends the due "play_end"s, last queued first, and empties the queue.
    static void sendPresentOver();

    Sprite3D();
    ~Sprite3D() override;

    // scaleX, scaleY, rotation, red, green, blue, alpha, playSpeed and
    // totalFrame are declared with the pass's other fields (PassNode).
    bool mouseChildren = false;

    // The play head as a frame index.
    int currentFrame() const;
    // Puts the play head and the current frame on that frame at once; a
    // value outside the texture's frames is held to the nearest one.
    virtual void setCurrentFrame(int value);
    virtual void init();
    virtual void setupUrl(const std::string& url, bool isInteraction = false);
    virtual void setup(const std::shared_ptr<TextureData>& data, bool sendEvent = true);
    // Shows a one-frame texture drawn from a 2D display object (names, texts).
    virtual void setup2d(const rt::DisplayObject& source);
    virtual void onPresentOver();
    virtual void addChild(const std::shared_ptr<DisplayObject3D>& child);
    virtual void addChildAt(const std::shared_ptr<DisplayObject3D>& child, int index);
    virtual void removeChild(const DisplayObject3D* child);
    virtual int getChildIndex(const DisplayObject3D* child) const;
    virtual void removeChildren();
    virtual void removeTextureData();
    bool isPlaying() const { return isPlaying_; }
    virtual void setIsPlaying(bool playing);
    virtual void stopAllPlaying();

    int numChildren() const { return int(childList.size()); }
    std::shared_ptr<DisplayObject3D> getChildAt(int index) const;
    // The children in order, read in place: valid until the list changes.
    std::span<const std::shared_ptr<DisplayObject3D>> children() const { return childList; }
    const std::shared_ptr<TextureData>& getTextureData() const { return textureData; }
    // The URL this node waits for; empty when it waits for none.
    const std::string& waitingUrl() const { return lostUrl; }

    // The last step of the walk: each child with state as its parent's. The
    // scene root walks its children with the root state through it.
    void addChildrenUv(const StageValue& state);

    bool interactive(const std::shared_ptr<InteractiveEvent>& event) override;
    void addUv(const StageValue& parentState) override;
    void present() override;
    void addEventListener(std::string_view type, const rt::Callback& callback) override;
    void removeEventListener(std::string_view type, const rt::Callback& callback) override;
    void dispose() override;

protected:
    // The walk's part for the node's own texture: collect, step, queue.
    void stepTexture();
    // The hit rectangle of the current frame at the accumulated state.
    void computeHitRect();
    bool hitTexture(const InteractiveEvent& event);
    void releaseTexture();
    void stopWaiting();
    void sendSetupEnd();
    rt::Value self();

    // textureData, isPlaying_, _currentFrame, frame, loasFrame, childList,
    // needPlayEnd and needMinMax are declared with the pass's other fields
    // (PassNode).
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    std::string lostUrl;

private:
    void onTextureAnswer(const rt::Value& answer);
    bool isAncestorOrSelf(const DisplayObject3D* node) const;

    rt::Callback textureAnswer_;
};
