#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/DisplayObjectContainer.h"

// The skin of a full-screen frame, loaded as a popup's is (PopupSkinLoad:
// the busy indicator covers the wait, dropping the load stops it), with the
// one difference a frame needs: without its skin, from a missing movie or a
// class missing or not of the frame's kind, the frame closes the active
// layer, because an empty full-screen frame would hold the player on
// nothing. ready hears only a skin of the kind asked for.
//
//     skinLoad_ = ActiveSkinLoad::start<rt::MovieClip>(skinUrl(), CLASS_NAME, [this](auto skin) {
//         skin_ = std::move(skin);
//         build();
//     });
class ActiveSkinLoad {
public:
    template <class Skin = rt::DisplayObjectContainer, class Ready>
    static std::unique_ptr<ActiveSkinLoad> start(std::string url, std::string_view skinClass, Ready ready) {
        return std::unique_ptr<ActiveSkinLoad>(new ActiveSkinLoad(
            std::move(url), std::string(skinClass),
            [ready = std::move(ready)](const std::shared_ptr<rt::DisplayObjectContainer>& loaded) mutable {
                auto skin = std::dynamic_pointer_cast<Skin>(loaded);
                if (!skin) return false;
                ready(std::move(skin));
                return true;
            }));
    }

private:
    // Takes the skin and answers true, or answers false when it is not of
    // the frame's kind.
    using Take = std::function<bool(const std::shared_ptr<rt::DisplayObjectContainer>&)>;

    ActiveSkinLoad(std::string url, std::string skinClass, Take take);
    static void onSkin(const Take& handed, const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    std::unique_ptr<PopupSkinLoad> load_;
};
