#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The skin of a popup that comes from a movie of its own. While the movie
// loads, the busy indicator (transparent, so it blocks input without
// dimming) covers the wait; then ready hears the skin made from its class,
// or null when the movie or the class is missing, so the popup can stay
// empty rather than trap the player behind a backdrop. Dropping the load
// while it waits takes the indicator down and stops listening.
//
//     skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), SKIN_CLASS, [this](auto skin) { onSkin(skin);
//     });
class PopupSkinLoad : public rt::Object {
public:
    using Ready = std::function<void(std::shared_ptr<rt::DisplayObjectContainer>)>;

    PopupSkinLoad(std::string url, std::string skinClass, Ready ready);
    ~PopupSkinLoad() override;

private:
    void onLoaded(const rt::Value& ok);
    void stopWaiting();

    std::string url_;
    std::string skinClass_;
    Ready ready_;
    bool waiting_ = false;
};
