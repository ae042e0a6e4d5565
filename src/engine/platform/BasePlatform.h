#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/QvEventDispatcher.h"
#include "runtime/value/Value.h"

namespace rt {
class ByteArray;
class HttpLoader;
}  // namespace rt

// The contract of the channel adapter: the one object through which the game
// reaches a distribution channel's login-and-payment SDK. Screens read its
// capability flags and the channel account; models and screens call its
// operations; it reports what the SDK did as PlatformEvents under their own
// types. Every operation of this base does nothing (enterBBS opens the forum),
// so a channel build overrides only what its SDK offers.
//
// The fields are the subclass's to set; the accessors without the underscore
// are for everyone else. The channel session is a secret: it goes to the
// list-server login and nowhere else, never into a log.
//
// PlatformManager holds the one adapter for the whole process.
class BasePlatform : public QvEventDispatcher {
public:
    ~BasePlatform() override;

    bool isFastLogin() const { return _isFastLogin; }
    bool isAanLogin() const { return _isAanLogin; }
    bool isDirectLogin() const { return _isDirectLogin; }
    bool isLoginManager() const { return _isLoginManager; }
    bool isWithinPay() const { return _isWithinPay; }
    bool isPaySelect() const { return _isPaySelect; }
    // Empty until the channel account has logged in once.
    const std::string& platformUid() const { return _platformUid; }
    const std::string& platformSession() const { return _platformSession; }
    const std::string& platformNick() const { return _platformNick; }
    bool isLogined() const { return _isLogined; }
    const std::string& skdVersion() const { return _skdVersion; }
    bool isShowBBS() const { return _isShowBBS; }
    bool isShowUserCenter() const { return _isShowUserCenter; }

    // The address that answers with the forum's address, and the forum's
    // address when it is fixed.
    std::string bbsRequestUrl;
    std::string bbsUrl;

    virtual void init(const rt::Value& /*info*/) {}
    // Opens bbsUrl in the system browser, or else asks bbsRequestUrl for the
    // forum's address and opens what it answers. Only http and https
    // addresses are opened; a failed fetch opens nothing.
    virtual void enterBBS();
    virtual void userCenter() {}
    virtual void fastLogin() {}
    virtual void login() {}
    virtual void logout() {}
    virtual void pay(const rt::Value& /*info*/) {}
    virtual void exitGame() {}
    virtual void toolBar(bool /*show*/) {}
    // The role that has just entered the game: serverId, serverName, uid,
    // accountID, roleId, roleName, lv, vip, userRmb and gongName.
    virtual void gameLogin(const rt::Value& /*info*/) {}
    virtual void openDebug() {}
    // True when the SDK consumed the back key.
    virtual bool onKeyboardBack() { return false; }
    // The parsed payload of each login reply of type 11 from the list server.
    virtual void loginBack(const rt::Value& /*reply*/) {}
    virtual void lvUP(const rt::Value& /*info*/) {}

protected:
    // Sends a PlatformEvent of the type to this adapter's listeners.
    void dispatchPlatformEvent(std::string_view type, std::string data = "");

    bool _isFastLogin = true;
    bool _isAanLogin = true;
    bool _isDirectLogin = true;
    bool _isLoginManager = true;
    bool _isWithinPay = true;
    bool _isPaySelect = true;
    std::string _platformUid;
    std::string _platformSession;
    std::string _platformNick;
    bool _isLogined = false;
    std::string _skdVersion;
    bool _isShowBBS = false;
    bool _isShowUserCenter = false;

private:
    void onBbsAddress(const std::shared_ptr<rt::ByteArray>& bytes);
    void onBbsFailed(const std::string& message, int status);

    std::shared_ptr<rt::HttpLoader> bbsLoader_;
};
