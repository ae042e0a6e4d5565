/*
 * Translates gameplay reports into calls of the analytics service and then passes them on to
 * BaseDataStatistics, whether or not a service exists. Service traffic goes through call();
 * reports about the account go through callAccount(), which puts the id kept by login() in front.
 * So login() must come before role and level reports for them to reach the service.
 */
#include "boot/platform/DataStatistics.h"

#include "engine/system/QvConfig.h"
#include "engine/system/Settings.h"
#include "runtime/native/ExtensionRegistry.h"
#include "runtime/value/ValueObject.h"

namespace {

std::string applicationId() {
    const rt::Value& id = Settings::get(DataStatistics::SECTION, "appId");
    // An id that is missing or not a string is sent as empty text.
    return id.isString() ? id.toString() : std::string();
}

std::string_view genderName(int gender) {
    if (gender == 1) return "male";
    if (gender == 0) return "female";
    return "unknown";
}

}  // namespace

DataStatistics::DataStatistics()
    : DataStatistics(rt::native::ExtensionRegistry::create(EXTENSION_ID, CONTEXT_TYPE)) {}

DataStatistics::DataStatistics(std::shared_ptr<rt::native::Extension> service)
    : service_(std::move(service)) {
    // service_ is already set here, so start goes out before any other report this object makes.
    call(START, {applicationId(), std::to_string(QvConfig::PLATFORM_ID)});
}

void DataStatistics::call(std::string_view name, const std::vector<rt::Value>& args) {
    if (service_) service_->call(name, args);
}

void DataStatistics::callAccount(std::string_view name, rt::Value value) {
    if (account_) call(name, {*account_, std::move(value)});
}

void DataStatistics::login(std::string_view server, int uid) {
    // A later login (another role or server) moves every account report to
    // the new account.
    account_ = std::to_string(uid);
    // A uid of 42 is sent as "42". account_ has to be set by now, or callAccount() would drop the
    // server.
    call(SET_ACCOUNT, {*account_});
    callAccount(SET_SERVER, server);
    BaseDataStatistics::login(server, uid);
}

void DataStatistics::setRoleInfo(std::string_view roleName, int gender, bool isReged, int age, int lv) {
    // Without an account the setLv() call is skipped as well, but the base class still gets the
    // whole role.
    if (account_) {
        callAccount(SET_NAME, roleName);
        callAccount(SET_GENDER, genderName(gender));
        callAccount(SET_TYPE, isReged ? "registered" : "anonymous");
        callAccount(SET_AGE, age);
        setLv(lv);
    }
    BaseDataStatistics::setRoleInfo(roleName, gender, isReged, age, lv);
}

void DataStatistics::setLv(int lv) {
    callAccount(SET_LEVEL, lv);
    BaseDataStatistics::setLv(lv);
}

void DataStatistics::addItem(std::string_view source, int id, int num) {
    call(CUSTOM_EVENT, {ADD_ITEM_EVENT, rt::Value::object({{"source", source}, {"id", id}, {"num", num}})});
    BaseDataStatistics::addItem(source, id, num);
}

void DataStatistics::useItem(std::string_view reason, int id, int num) {
    call(CUSTOM_EVENT, {USE_ITEM_EVENT, rt::Value::object({{"reason", reason}, {"id", id}, {"num", num}})});
    BaseDataStatistics::useItem(reason, id, num);
}

void DataStatistics::useRmb(std::string_view event, int num, int rmb) {
    // Premium currency spent on an action counts as buying, and at once
    // using, an item named after the action.
    call(ITEM_PURCHASE, {event, num, rmb});
    // For event E with num 1 and rmb 20 the service gets a purchase of (E, 1, 20) and a use of (E,
    // 1).
    call(ITEM_USE, {event, num});
    BaseDataStatistics::useRmb(event, num, rmb);
}

void DataStatistics::addRmb(int rmb, std::string_view reason) {
    call(REWARD, {rmb, reason});
    BaseDataStatistics::addRmb(rmb, reason);
}

void DataStatistics::custom(std::string_view event, const rt::Value& obj) {
    // Values are sent as text, so {"lv": 5} goes out as {"lv": "5"}. An obj that is not an object
    // still sends the event, with no entries; the base class gets obj unchanged.
    rt::Value entries = rt::Value::object();
    if (const rt::ValueObject* fields = obj.asObject()) {
        for (const auto& [key, value] : fields->entries()) entries.set(key, value.toString());
    }
    call(CUSTOM_EVENT, {event, entries});
    BaseDataStatistics::custom(event, obj);
}

void DataStatistics::beginMession(int id) {
    call(MISSION_BEGIN, {std::to_string(id)});
    BaseDataStatistics::beginMession(id);
}

void DataStatistics::completedMession(int id) {
    call(MISSION_COMPLETED, {std::to_string(id)});
    BaseDataStatistics::completedMession(id);
}
