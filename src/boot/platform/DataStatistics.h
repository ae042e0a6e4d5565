#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/BaseDataStatistics.h"
#include "runtime/native/Extension.h"

// The live analytics adapter: it forwards every report of the feature
// models to the game-analytics service behind the extension EXTENSION_ID.
//
// The service is started once, in the constructor, with the application id
// (a secret of the deployment's settings: "DataStatistics" section, "appId")
// and the platform id of QvConfig as the channel, so the platform id must be
// set before the adapter is made. Account reports need the account of the
// last login; before the first login they do nothing.
//
// The service's operations are native functions; the account ones take the
// account id first:
//
//     start (appId, channel)            setAccount (accountId)
//     setAccountServer, setAccountName, setAccountGender ("male", "female",
//     "unknown"), setAccountType ("registered", "anonymous"),
//     setAccountAge, setAccountLevel    (account, value)
//     onEvent (name, {entries})         onPurchase (item, count, price)
//     onUse (item, count)               onReward (amount, reason)
//     onBegin, onCompleted (mission id)
//
// Reporting is fire-and-forget; without the service every call does nothing.
class DataStatistics : public BaseDataStatistics {
public:
    static constexpr std::string_view EXTENSION_ID = "com.tovan.analytics.ANE";
    static constexpr std::string_view CONTEXT_TYPE = "analytics";
    static constexpr std::string_view SECTION = "DataStatistics";

    static constexpr std::string_view START = "start";
    static constexpr std::string_view SET_ACCOUNT = "setAccount";
    static constexpr std::string_view SET_SERVER = "setAccountServer";
    static constexpr std::string_view SET_NAME = "setAccountName";
    static constexpr std::string_view SET_GENDER = "setAccountGender";
    static constexpr std::string_view SET_TYPE = "setAccountType";
    static constexpr std::string_view SET_AGE = "setAccountAge";
    static constexpr std::string_view SET_LEVEL = "setAccountLevel";
    static constexpr std::string_view CUSTOM_EVENT = "onEvent";
    static constexpr std::string_view ITEM_PURCHASE = "onPurchase";
    static constexpr std::string_view ITEM_USE = "onUse";
    static constexpr std::string_view REWARD = "onReward";
    static constexpr std::string_view MISSION_BEGIN = "onBegin";
    static constexpr std::string_view MISSION_COMPLETED = "onCompleted";

    static constexpr std::string_view ADD_ITEM_EVENT = "获得道具";
    static constexpr std::string_view USE_ITEM_EVENT = "使用道具";

    // The service from the extension registry.
    DataStatistics();
    explicit DataStatistics(std::shared_ptr<rt::native::Extension> service);

    // The account of the last login, none before the first.
    const std::optional<std::string>& account() const { return account_; }

    void login(std::string_view server, int uid) override;
    void setRoleInfo(std::string_view roleName, int gender, bool isReged, int age, int lv) override;
    void setLv(int lv) override;
    void addItem(std::string_view source, int id, int num) override;
    void useItem(std::string_view reason, int id, int num) override;
    void useRmb(std::string_view event, int num, int rmb) override;
    void addRmb(int rmb, std::string_view reason) override;
    void custom(std::string_view event, const rt::Value& obj) override;
    void beginMession(int id) override;
    void completedMession(int id) override;

private:
    void call(std::string_view name, const std::vector<rt::Value>& args);
    void callAccount(std::string_view name, rt::Value value);

    std::shared_ptr<rt::native::Extension> service_;
    std::optional<std::string> account_;
};
