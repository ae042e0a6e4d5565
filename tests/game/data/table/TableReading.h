#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/manager/TableManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"

// The table readers' tests: a table's rows as the loader hands them over,
// the reports to the table manager counted, dropped rows logged.
namespace tabletest {

inline rt::Value rows(std::string_view json) {
    auto parsed = rt::Json::parse(json);
    return parsed ? parsed.value() : rt::Value();
}

class TableReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::reset();
        TableManager::reset();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "table") logged.emplace_back(message);
        });
    }
    void TearDown() override {
        rt::setLogSink({});
        TableManager::reset();
        EventManager::reset();
    }
    std::vector<std::string> logged;
};

}  // namespace tabletest
