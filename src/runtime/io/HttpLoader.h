#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/loop/Listener.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"

namespace rt {

// The runtime's URL loader: HTTP(S) GET of a text or a file, on the loop.
//
//     loader.onProgress(HttpLoader::ProgressListener::member(this, &Update::progress));
//     loader.onComplete(HttpLoader::CompleteListener::member(this, &Update::done));
//     loader.onIoError(HttpLoader::ErrorListener::member(this, &Update::failed));
//     loader.load("https://update.example/version.xml");
//
// One loader serves any number of requests one after another; load() while a
// request runs abandons it. close() aborts without a notice. Notices come on
// later loop turns, never from inside load(): progress (bytes received, total
// announced by the server or 0) whenever more body arrived, then exactly one
// of complete (the whole body) or ioError (a message and the HTTP status, 0
// when there was no response). A status of 400 or above, a cut-off body, a
// refused connection and a failed TLS check are all I/O errors. Redirects are
// followed; only http and https are spoken; certificates are verified.
//
// A listener may load again, close, or destroy the loader from inside any
// notice. The loader belongs to whoever made it; its transfers are turned by
// the loop (libcurl's multi interface, polled without blocking).
class HttpLoader : public Object {
public:
    using ProgressListener = Listener<double, double>;
    using CompleteListener = Listener<const std::shared_ptr<ByteArray>&>;
    using ErrorListener = Listener<const std::string&, int>;

    static constexpr size_t DEFAULT_MAX_BYTES = size_t{512} << 20;

    HttpLoader();
    ~HttpLoader() override;
    HttpLoader(const HttpLoader&) = delete;
    HttpLoader& operator=(const HttpLoader&) = delete;

    void onProgress(ProgressListener listener) { onProgress_ = std::move(listener); }
    void onComplete(CompleteListener listener) { onComplete_ = std::move(listener); }
    void onIoError(ErrorListener listener) { onIoError_ = std::move(listener); }

    void load(const std::string& url);
    void close();
    bool loading() const { return loading_; }

    // A body larger than this fails the request instead of filling memory.
    void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }
    // Seconds a connection may take, and the longest stall of a running body.
    void setTimeouts(long connectSeconds, long stallSeconds);

    // Of the last request: the body so far (the whole body after complete),
    // its text, the HTTP status (0 before a response) and the progress counts.
    const std::shared_ptr<ByteArray>& data() const { return data_; }
    std::string text() const { return data_ ? std::string(data_->text()) : std::string(); }
    int status() const { return status_; }
    double bytesLoaded() const { return data_ ? static_cast<double>(data_->length()) : 0; }
    double bytesTotal() const { return bytesTotal_; }

private:
    friend class HttpPoller;
    struct Transfer;

    // Turns the running transfer and delivers what it brought; called by the
    // loop's HTTP poller. True when anything happened.
    bool pollTransfer();
    void finish(int curlResult);
    void stop();
    static size_t write(char* bytes, size_t size, size_t count, void* loader);

    std::unique_ptr<Transfer> transfer_;
    bool loading_ = false;
    bool tooLarge_ = false;
    std::shared_ptr<ByteArray> data_;
    int status_ = 0;
    double bytesTotal_ = 0;
    size_t reported_ = 0;
    size_t maxBytes_ = DEFAULT_MAX_BYTES;
    long connectSeconds_ = 30;
    long stallSeconds_ = 60;
    uint64_t generation_ = 0;

    ProgressListener onProgress_;
    CompleteListener onComplete_;
    ErrorListener onIoError_;
};

}  // namespace rt
