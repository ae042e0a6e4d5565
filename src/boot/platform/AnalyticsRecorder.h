#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "boot/platform/LocalExtension.h"

// The analytics service of a desktop run: with "record" of its settings
// section on, each report becomes one JSON line in FILE_NAME of the storage
// folder; otherwise it does nothing at all.
//
//     {"AnalyticsRecorder": {"record": true}}
//     {"time":1767225600000,"op":"onPurchase","args":["刷新任务",1,20]}
//
// The service's application id is a secret: "start" is recorded with the
// channel alone. setAccount answers the account id, as the service hands
// back its account.
class AnalyticsRecorder : public LocalExtension {
public:
    static constexpr std::string_view SECTION = "AnalyticsRecorder";
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    // Reads the settings.
    AnalyticsRecorder();

    bool isRecording() const { return record_; }
    static std::filesystem::path file();

    rt::Value call(std::string_view name, const std::vector<rt::Value>& args) override;

private:
    void record(std::string_view name, const std::vector<rt::Value>& args);

    bool record_ = false;
};
