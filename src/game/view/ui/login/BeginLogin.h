#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The start block of the login screens, a wrapper of the login skin's part
// "beginMc": the current server's name picture and state, and the start
// button "fastBtn" (which the controller handles). A tap anywhere on
// "newServer" reports "newServer" itself.
class BeginLogin : public rt::Object {
public:
    static constexpr int MAINTAIN_MSG = 1109;

    explicit BeginLogin(std::shared_ptr<rt::DisplayObjectContainer> part);
    ~BeginLogin() override;

    // Shows the current server; with none, the first listed one becomes
    // current (without the current-server event), and an empty list reads
    // "under maintenance".
    void updateInfo();
    void showCurrentServer();
    // The state clip at the current server's state.
    void update(bool flag = false);

    // The server's name picture: the asset folder, "serverName/0", the
    // number, ".png". The zero is a prefix, not a width: 7 is "07", 123 is
    // "0123". Built from the parsed number only.
    static std::string nameUrl(int serverId);

    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    void onName(const rt::Value& bitmap);
    void stopWaiting();

    std::shared_ptr<rt::Bitmap> picture_;
    std::string waitingFor_;
};
