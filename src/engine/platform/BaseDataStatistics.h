#pragma once

#include <string_view>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The contract of the analytics adapter: feature models report what the
// player does (logging in, levels, items gained and used, premium currency
// spent and earned, tasks begun and finished) through the one adapter held in
// `dataStatistics` of QvConfig. Every operation here does nothing; the live
// adapter forwards the reports to the analytics service and then calls these.
// Reporting is fire-and-forget: nothing is returned, nothing fails.
class BaseDataStatistics : public rt::Object {
public:
    ~BaseDataStatistics() override = default;

    virtual void login(std::string_view /*server*/, int /*uid*/) {}
    virtual void setRoleInfo(std::string_view /*roleName*/, int /*gender*/, bool /*isReged*/, int /*age*/,
                             int /*lv*/) {}
    virtual void setLv(int /*lv*/) {}
    virtual void addItem(std::string_view /*source*/, int /*id*/, int /*num*/) {}
    virtual void useItem(std::string_view /*reason*/, int /*id*/, int /*num*/) {}
    virtual void useRmb(std::string_view /*event*/, int /*num*/, int /*rmb*/) {}
    virtual void addRmb(int /*rmb*/, std::string_view /*reason*/) {}
    virtual void custom(std::string_view /*event*/, const rt::Value& /*obj*/) {}
    virtual void beginMession(int /*id*/) {}
    virtual void completedMession(int /*id*/) {}
};
