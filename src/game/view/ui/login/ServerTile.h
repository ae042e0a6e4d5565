#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/list/BaseUiTile.h"
#include "game/data/login/ServerVO.h"
#include "runtime/display/DisplayFwd.h"

// One visible row of the server list: the server's name picture, its state,
// the head picture of the role last played there and its description. The
// list recycles rows while scrolling; a tap anywhere on a row reports the
// row's own name.
class ServerTile : public BaseUiTile {
public:
    static constexpr std::string_view ROLE_MC = "asset.ui.DuiYouTouXiang";

    ~ServerTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    std::shared_ptr<ServerVO> server;

private:
    void onName(const rt::Value& bitmap);
    void stopWaiting();

    std::shared_ptr<rt::MovieClip> head_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::string waitingFor_;
};
