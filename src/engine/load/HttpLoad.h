#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/QvEventDispatcher.h"
#include "runtime/value/ByteArray.h"

namespace rt {
class HttpLoader;
}

// A sequential download list: each entry is fetched into its target file,
// one after another, and a target that already has the expected length is
// taken as done without a fetch, so a list stopped by an error resumes where
// it stopped at the next start.
//
//     auto list = std::make_shared<HttpLoad>();
//     list->addEventListener(HttpLoad::PROGRESS_EVENT, rt::listener(this, &Parts::onProgress));
//     list->add(base + "asset1.7z", storage / "asset/asset1.7z", 465066);
//     list->start();
//
// Events (payload): ALL_SIZE_EVENT (the total of the expected sizes, once at
// the start), PROGRESS_EVENT ([bytes done, total]: finished entries count
// with their expected size), COMPLETE_EVENT (true after the last entry) and
// ERROR_EVENT (the URL that failed four times, or whose size probe failed;
// the list stops there for good).
//
// An entry added with size 0 gets its size from a probe: a fetch that is
// stopped at its first progress report and takes the size the server
// announces. The list starts only once every probe has answered.
class HttpLoad : public QvEventDispatcher {
public:
    static constexpr std::string_view ALL_SIZE_EVENT = "http_load_all_size_event";
    static constexpr std::string_view PROGRESS_EVENT = "http_load_progress_event";
    static constexpr std::string_view COMPLETE_EVENT = "http_load_complete_event";
    static constexpr std::string_view ERROR_EVENT = "http_load_error_event";
    static constexpr int MAX_RETRIES = 3;

    HttpLoad();
    ~HttpLoad() override;

    // All entries are added before start.
    void add(std::string url, std::filesystem::path file, uint64_t size = 0);
    void start();

    bool started() const { return started_; }
    size_t entryCount() const { return entries_.size(); }
    uint64_t size(size_t entry) const { return entries_.at(entry).size; }

private:
    struct Entry {
        std::string url;
        std::filesystem::path file;
        uint64_t size = 0;
    };
    struct Probe {
        std::shared_ptr<rt::HttpLoader> loader;
        size_t entry = 0;
    };

    void probe(size_t entry);
    void probeAnswered(size_t probeIndex, double total);
    void tryBegin();
    void loadCurrent();
    void next();
    void onProgress(double loaded, double total);
    void onComplete(const std::shared_ptr<rt::ByteArray>& bytes);
    void onIoError(const std::string& message, int status);
    void failed(const std::string& reason);

    std::vector<Entry> entries_;
    std::vector<Probe> probes_;
    bool started_ = false;
    bool begun_ = false;
    size_t current_ = 0;
    uint64_t total_ = 0;
    uint64_t done_ = 0;
    int probing_ = 0;
    int retries_ = 0;
    std::shared_ptr<rt::HttpLoader> loader_;
};
