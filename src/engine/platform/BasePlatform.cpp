#include "engine/platform/BasePlatform.h"

#include "engine/platform/PlatformEvent.h"
#include "engine/platform/UrlOpener.h"
#include "runtime/io/HttpLoader.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

namespace {

// The forum service answers with a bare address; an address is one short line.
constexpr size_t MAX_ADDRESS_BYTES = 8192;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

BasePlatform::~BasePlatform() = default;

void BasePlatform::enterBBS() {
    if (!bbsUrl.empty()) {
        UrlOpener::open(bbsUrl);
        return;
    }
    if (bbsRequestUrl.empty()) return;
    if (!bbsLoader_) {
        bbsLoader_ = std::make_shared<rt::HttpLoader>();
        bbsLoader_->setMaxBytes(MAX_ADDRESS_BYTES);
        bbsLoader_->onComplete(rt::HttpLoader::CompleteListener::member(this, &BasePlatform::onBbsAddress));
        bbsLoader_->onIoError(rt::HttpLoader::ErrorListener::member(this, &BasePlatform::onBbsFailed));
    }
    bbsLoader_->load(bbsRequestUrl);
}

void BasePlatform::onBbsAddress(const std::shared_ptr<rt::ByteArray>& bytes) {
    if (!bytes) return;
    UrlOpener::open(trimmed(bytes->text()));
}

void BasePlatform::onBbsFailed(const std::string& /*message*/, int status) {
    rt::log("platform", "forum address not fetched, status " + std::to_string(status));
}

void BasePlatform::dispatchPlatformEvent(std::string_view type, std::string data) {
    dispatchEvent(type, rt::Value(std::make_shared<PlatformEvent>(type, std::move(data))));
}
