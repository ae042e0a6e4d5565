#include "runtime/io/HttpLoader.h"

#include <curl/curl.h>

#include <cstdio>

#include "runtime/io/CurlLibrary.h"
#include "runtime/io/HttpPoller.h"

namespace rt {

// One multi and one easy handle per loader, kept while its requests follow
// one another from inside its notices, so that the next one can reuse the
// connection. The transfer holds libcurl open; a loader that stands idle
// holds none.
struct HttpLoader::Transfer {
    const CurlLibrary::Api* curl = nullptr;
    std::string unavailable;  // why libcurl could not be had
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool attached = false;
    char error[CURL_ERROR_SIZE] = {};

    Transfer() {
        auto library = CurlLibrary::acquire();
        if (!library) {
            unavailable = library.error();
            return;
        }
        curl = library.value();
        multi = curl->multi_init();
        easy = curl->easy_init();
    }

    ~Transfer() {
        if (!curl) return;
        if (multi && easy && attached) curl->multi_remove_handle(multi, easy);
        if (easy) curl->easy_cleanup(easy);
        if (multi) curl->multi_cleanup(multi);
        CurlLibrary::release();
    }
};

HttpLoader::HttpLoader() = default;

HttpLoader::~HttpLoader() {
    HttpPoller::remove(this);
    transfer_.reset();
}

void HttpLoader::setTimeouts(long connectSeconds, long stallSeconds) {
    connectSeconds_ = connectSeconds;
    stallSeconds_ = stallSeconds;
}

void HttpLoader::load(const std::string& url) {
    stop();
    ++generation_;
    data_ = std::make_shared<ByteArray>();
    status_ = 0;
    bytesTotal_ = 0;
    reported_ = 0;
    tooLarge_ = false;
    if (!transfer_) transfer_ = std::make_unique<Transfer>();
    Transfer& t = *transfer_;
    loading_ = true;
    HttpPoller::add(this);
    if (!t.multi || !t.easy) return;  // reported by the first poll
    t.error[0] = '\0';
    CURL* e = t.easy;
    auto setopt = t.curl->easy_setopt;
    setopt(e, CURLOPT_URL, url.c_str());
    setopt(e, CURLOPT_WRITEFUNCTION, &HttpLoader::write);
    setopt(e, CURLOPT_WRITEDATA, this);
    setopt(e, CURLOPT_ERRORBUFFER, t.error);
    setopt(e, CURLOPT_NOSIGNAL, 1L);
    setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(e, CURLOPT_MAXREDIRS, 10L);
    // A redirect must not lead to file:// or any other scheme the client has
    // no business opening.
    setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Statuses of 400 and above end the transfer as an error, without their
    // body reaching the data or the progress.
    setopt(e, CURLOPT_FAILONERROR, 1L);
    setopt(e, CURLOPT_CONNECTTIMEOUT, connectSeconds_);
    setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setopt(e, CURLOPT_LOW_SPEED_TIME, stallSeconds_);
    setopt(e, CURLOPT_USERAGENT, "tovan");
    if (t.curl->multi_add_handle(t.multi, e) == CURLM_OK) t.attached = true;
}

void HttpLoader::close() {
    stop();
    ++generation_;
    transfer_.reset();
}

void HttpLoader::stop() {
    loading_ = false;
    HttpPoller::remove(this);
    if (transfer_ && transfer_->attached) {
        transfer_->curl->multi_remove_handle(transfer_->multi, transfer_->easy);
        transfer_->attached = false;
    }
}

size_t HttpLoader::write(char* bytes, size_t size, size_t count, void* self) {
    auto* loader = static_cast<HttpLoader*>(self);
    size_t n = size * count;
    if (loader->data_->length() + n > loader->maxBytes_) {
        loader->tooLarge_ = true;
        return 0;  // curl ends the transfer with a write error
    }
    // Appended at the end whatever the position: the data's position stays 0
    // for the reader that gets it.
    std::vector<uint8_t>& body = loader->data_->vector();
    body.insert(body.end(), bytes, bytes + n);
    return n;
}

bool HttpLoader::pollTransfer() {
    if (!loading_) return false;
    Transfer& t = *transfer_;
    if (!t.attached) {
        finish(CURLE_FAILED_INIT);
        return true;
    }
    int running = 0;
    if (t.curl->multi_perform(t.multi, &running) != CURLM_OK) {
        finish(CURLE_FAILED_INIT);
        return true;
    }
    bool any = false;
    if (data_->length() > reported_) {
        any = true;
        reported_ = data_->length();
        curl_off_t total = -1;
        t.curl->easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        bytesTotal_ = total > 0 ? static_cast<double>(total) : 0;
        std::weak_ptr<void> alive = lifetimeToken();
        uint64_t request = generation_;
        ProgressListener(onProgress_).invoke(static_cast<double>(reported_), bytesTotal_);
        // The listener may have closed, reloaded or destroyed this loader.
        if (alive.expired() || request != generation_ || !loading_) return true;
    }
    int left = 0;
    while (CURLMsg* message = t.curl->multi_info_read(t.multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == t.easy) {
            finish(message->data.result);
            return true;
        }
    }
    return any || running > 0;
}

void HttpLoader::finish(int curlResult) {
    long code = 0;
    if (transfer_ && transfer_->easy)
        transfer_->curl->easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &code);
    status_ = static_cast<int>(code);
    std::string message;
    if (transfer_ && !transfer_->curl) {
        message = "no download library: " + transfer_->unavailable;
    } else if (tooLarge_) {
        message = "response larger than " + std::to_string(maxBytes_) + " bytes";
    } else if (curlResult == CURLE_HTTP_RETURNED_ERROR) {
        message = "HTTP status " + std::to_string(status_);
    } else if (curlResult != CURLE_OK) {
        const char* detail = transfer_ && transfer_->error[0]
                                 ? transfer_->error
                                 : transfer_->curl->easy_strerror(static_cast<CURLcode>(curlResult));
        message = detail;
    } else if (status_ >= 400) {
        message = "HTTP status " + std::to_string(status_);
    }
    stop();
    std::weak_ptr<void> alive = lifetimeToken();
    if (message.empty()) {
        // A copy, so a listener that loads again (which replaces data_) keeps
        // the body it was given.
        std::shared_ptr<ByteArray> body = data_;
        CompleteListener(onComplete_).invoke(body);
    } else {
        ErrorListener(onIoError_).invoke(message, status_);
    }
    // Unless a listener went on with the next request (or destroyed this
    // loader), let libcurl go until the next one.
    if (!alive.expired() && !loading_) transfer_.reset();
}

}  // namespace rt
