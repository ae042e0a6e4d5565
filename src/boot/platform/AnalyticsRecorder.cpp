/*
 * Appends analytics calls as JSON lines to a local file, if the settings switch this on when the
 * object is made. A write that fails is logged and not reported to the caller.
 */
#include "boot/platform/AnalyticsRecorder.h"

#include <cmath>
#include <span>
#include <string>

#include "boot/platform/DataStatistics.h"
#include "engine/system/Settings.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

AnalyticsRecorder::AnalyticsRecorder() {
    const rt::Value& on = Settings::get(SECTION, "record");
    // Only a real boolean true switches it on; the text "true" or the number 1 leaves it off.
    record_ = on.isBool() && on.toBool();
}

std::filesystem::path AnalyticsRecorder::file() {
    return rt::Folders::storage() / FILE_NAME;
}

rt::Value AnalyticsRecorder::call(std::string_view name, const std::vector<rt::Value>& args) {
    // Tested first, so with recording off even setAccount answers an empty value.
    if (!record_) return {};
    record(name, args);
    if (name == DataStatistics::SET_ACCOUNT && !args.empty()) return args[0];
    return {};
}

void AnalyticsRecorder::record(std::string_view name, const std::vector<rt::Value>& args) {
    rt::Value kept = rt::Value::array();
    // The application id opens "start"; it stays out of the file.
    const size_t first = name == DataStatistics::START ? 1 : 0;
    // A start call without arguments gives an empty args array, as i begins at 1.
    for (size_t i = first; i < args.size(); ++i) kept.push(args[i]);

    std::string line = rt::Json::stringify(rt::Value::object(
        {{"time", std::floor(rt::RunLoop::instance().wallTime())}, {"op", name}, {"args", kept}}));
    line += '\n';
    auto written =
        rt::fs::append(file(), std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    if (!written) rt::log("analytics", "report not recorded: " + written.error());
}
