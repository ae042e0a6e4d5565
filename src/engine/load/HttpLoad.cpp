#include "engine/load/HttpLoad.h"

#include <utility>

#include "runtime/io/FileSystem.h"
#include "runtime/io/HttpLoader.h"
#include "runtime/io/Log.h"

HttpLoad::HttpLoad() = default;

HttpLoad::~HttpLoad() {
    for (auto& p : probes_) {
        if (p.loader) p.loader->close();
    }
    if (loader_) loader_->close();
}

void HttpLoad::add(std::string url, std::filesystem::path file, uint64_t size) {
    entries_.push_back({std::move(url), std::move(file), size});
    if (size == 0) {
        probe(entries_.size() - 1);
        return;
    }
    tryBegin();
}

void HttpLoad::start() {
    started_ = true;
    tryBegin();
}

void HttpLoad::probe(size_t entry) {
    ++probing_;
    size_t index = probes_.size();
    auto loader = std::make_shared<rt::HttpLoader>();
    probes_.push_back({loader, entry});
    loader->onProgress(rt::HttpLoader::ProgressListener::bound(
        this,
        [this, index](double loaded, double total) { probeAnswered(index, total > 0 ? total : loaded); }));
    // A body short enough to arrive with no progress report first, or one
    // sent without a length, is measured when it is complete.
    loader->onComplete(rt::HttpLoader::CompleteListener::bound(
        this, [this, index](const std::shared_ptr<rt::ByteArray>& bytes) {
            probeAnswered(index, static_cast<double>(bytes ? bytes->length() : 0));
        }));
    loader->onIoError(
        rt::HttpLoader::ErrorListener::bound(this, [this, index](const std::string& message, int) {
            const Entry& e = entries_[probes_[index].entry];
            rt::log("http_load", "size probe of " + e.url + " failed: " + message);
            probes_[index].loader.reset();
            // The probe stays counted: a list without every size never begins.
            dispatchEvent(ERROR_EVENT, rt::Value(e.url));
        }));
    loader->load(entries_[entry].url);
}

void HttpLoad::probeAnswered(size_t probeIndex, double total) {
    Probe& p = probes_[probeIndex];
    if (!p.loader) return;
    // A server that announces no length has to be read to its end.
    if (total <= 0 && p.loader->loading()) return;
    p.loader->close();
    p.loader.reset();
    entries_[p.entry].size = static_cast<uint64_t>(total);
    --probing_;
    tryBegin();
}

void HttpLoad::tryBegin() {
    if (!started_ || probing_ > 0 || begun_) return;
    begun_ = true;
    current_ = 0;
    loader_ = std::make_shared<rt::HttpLoader>();
    loader_->onProgress(rt::HttpLoader::ProgressListener::member(this, &HttpLoad::onProgress));
    loader_->onComplete(rt::HttpLoader::CompleteListener::member(this, &HttpLoad::onComplete));
    loader_->onIoError(rt::HttpLoader::ErrorListener::member(this, &HttpLoad::onIoError));
    total_ = 0;
    for (const Entry& e : entries_) total_ += e.size;
    dispatchEvent(ALL_SIZE_EVENT, rt::Value(static_cast<double>(total_)));
    if (entries_.empty()) {
        dispatchEvent(COMPLETE_EVENT, true);
        return;
    }
    loadCurrent();
}

void HttpLoad::loadCurrent() {
    // Complete targets are passed over in a loop rather than by recursion,
    // since a resumed list may skip most of its entries at once.
    while (current_ < entries_.size()) {
        const Entry& e = entries_[current_];
        std::optional<uint64_t> have = rt::fs::size(e.file);
        if (!have || *have != e.size) {
            loader_->load(e.url);
            return;
        }
        done_ += e.size;
        retries_ = 0;
        ++current_;
    }
    dispatchEvent(COMPLETE_EVENT, true);
}

void HttpLoad::next() {
    done_ += entries_[current_].size;
    retries_ = 0;
    ++current_;
    loadCurrent();
}

void HttpLoad::onProgress(double loaded, double) {
    dispatchEvent(PROGRESS_EVENT,
                  rt::Value::array({static_cast<double>(done_) + loaded, static_cast<double>(total_)}));
}

void HttpLoad::onComplete(const std::shared_ptr<rt::ByteArray>& bytes) {
    const Entry& e = entries_[current_];
    std::span<const uint8_t> body = bytes ? bytes->view() : std::span<const uint8_t>();
    auto written = rt::fs::writeAtomic(e.file, body);
    if (!written) {
        // A part that cannot be stored is as good as one that never came.
        failed("cannot write " + e.file.string() + ": " + written.error());
        return;
    }
    next();
}

void HttpLoad::onIoError(const std::string& message, int status) {
    failed(message + " (status " + std::to_string(status) + ")");
}

void HttpLoad::failed(const std::string& reason) {
    const Entry& e = entries_[current_];
    rt::log("http_load", e.url + ": " + reason);
    if (retries_ < MAX_RETRIES) {
        ++retries_;
        loadCurrent();
        return;
    }
    dispatchEvent(ERROR_EVENT, rt::Value(e.url));
}
