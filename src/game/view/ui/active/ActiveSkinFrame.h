#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

class ActiveSkinLoad;

// A full-screen frame over one skin class of one movie, and its life around
// the skin's load: the layer may show and hide the frame before the skin is
// in, so a show waits for the load (starting it again after a hide dropped
// it), a hide drops the load, and the skin, once in, is built, laid out and
// shown if the frame still is. Without its skin the frame closes the layer
// (ActiveSkinLoad). A frame builds itself on skin_ in build, and goes on and
// off the screen in opened and closed, which run only once the skin is in.
//
//     HotelFrame::HotelFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
//         : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
//         load();
//     }
//
// Skin is the kind the skin class must be: a frame that plays its skin's
// frames stands on ActiveClipFrame, whose skin_ is a movie clip, and a class
// of another kind closes the layer as a missing one does.
template <class Skin>
class ActiveSkinFrameOf : public rt::Object, public IChildFrame {
public:
    ~ActiveSkinFrameOf() override;

    void show() final;
    void hide() final;
    // Centres the skin on the stage, since a full-screen skin is drawn about
    // its centre; a frame with more to lay out overrides it and centres its
    // other parts with centre.
    void align() override;

    const std::shared_ptr<Skin>& skin() const { return skin_; }

protected:
    ActiveSkinFrameOf(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string url,
                      std::string_view skinClass);

    // Starts the skin's load; the frame's constructor calls it last, since a
    // movie already in answers from inside it and build needs the whole frame.
    void load();
    // Puts a part drawn about its centre at the stage's centre; a null part
    // is passed over.
    static void centre(const std::shared_ptr<rt::DisplayObject>& part);

    virtual void build() = 0;
    virtual void opened(rt::DisplayObjectContainer& host) = 0;
    virtual void closed() = 0;
    // What a show sets up whether the skin is in or not, before opened;
    // nothing by default.
    virtual void wanted() {}
    // What a hide resets whether the skin is in or not; nothing by default.
    virtual void forget() {}
    // For build, when a class the frame needs beside its skin is missing:
    // the frame closes as without its skin, and its next show loads again.
    void dropSkin();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<Skin> skin_;
    bool showing_ = true;

private:
    void onSkin(std::shared_ptr<Skin> loaded);
    void open();

    std::string url_;
    std::string skinClass_;
    std::unique_ptr<ActiveSkinLoad> skinLoad_;
};

extern template class ActiveSkinFrameOf<rt::DisplayObjectContainer>;
extern template class ActiveSkinFrameOf<rt::MovieClip>;

using ActiveSkinFrame = ActiveSkinFrameOf<rt::DisplayObjectContainer>;
using ActiveClipFrame = ActiveSkinFrameOf<rt::MovieClip>;
