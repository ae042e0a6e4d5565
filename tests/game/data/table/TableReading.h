#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/manager/store/TableManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "support/world/ModelWorld.h"

// The table readers' tests: a table's rows as the loader hands them over,
// the reports to the table manager counted, dropped rows logged.
namespace tabletest {

inline rt::Value rows(std::string_view json) {
    auto parsed = rt::Json::parse(json);
    return parsed ? parsed.value() : rt::Value();
}

class TableReadingTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "table") logged.emplace_back(message);
        });
    }
    std::vector<std::string> logged;
};

}  // namespace tabletest
