/*
 * Answers the bridge's calls by name: identifier and description requests come back as raised
 * statuses, while an update also returns its outcome directly. The description joins firmware text
 * and uname fields, each cleaned first so that a semicolon only ever separates parts.
 */
#include "boot/platform/LocalNativeHelper.h"

#include <sys/utsname.h>

#include "engine/platform/UrlOpener.h"
#include "engine/util/GuidManager.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"

namespace {

// Firmware strings are short; anything longer is not one.
constexpr size_t MAX_PART = 64;

// One part of the description: no separator, no control characters, no
// surrounding blanks.
std::string cleanPart(std::string_view text) {
    std::string out;
    // Bytes are read as unsigned because a signed char would put UTF-8 bytes from 0x80 up below
    // 0x20 and blank them.
    for (unsigned char c : text.substr(0, MAX_PART))
        out += (c < 0x20 || c == 0x7f || c == ';') ? ' ' : char(c);
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For example " A;B\n" has become " A B ", so first is 1, the last non-blank is 3 and the
    // result is "A B".
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// A missing or non-text argument reads as empty, so callers need not check the argument count.
std::string textArg(const std::vector<rt::Value>& args, size_t i) {
    return i < args.size() && args[i].isString() ? args[i].toString() : std::string();
}

}  // namespace

LocalNativeHelper::LocalNativeHelper(std::filesystem::path dmiFolder) : dmiFolder_(std::move(dmiFolder)) {}

rt::Value LocalNativeHelper::call(std::string_view name, const std::vector<rt::Value>& args) {
    if (name == ANE_GETDEVICEID) {
        // No argument counts as 0, the identifier request; values other than 0 and 1 raise no
        // status.
        const int which = args.empty() ? 0 : args[0].toInt();
        if (which == 0) raise(std::string(ANE_GET_DEVICEID), GuidManager::getMyGuid());
        if (which == 1) raise(std::string(ANE_GET_DEVICEINFO), deviceInfo());
        return {};
    }
    if (name == ANE_UPDATE) return update(args);
    if (name == ANE_TRACE) {
        rt::log("ane_trace", textArg(args, 0) + ": " + textArg(args, 1));
        return {};
    }
    if (name == ANE_PUSHMSG || name == ANE_PUSHSERVICE || name == ANE_PUSHSTOPSERVICE || name == ANE_INIT ||
        name == ANE_DEAL) {
        logPush(name, args);
    }
    return {};
}

rt::Value LocalNativeHelper::update(const std::vector<rt::Value>& args) {
    // The package comes from the versions document, which came over the
    // network: only an https address is handed on, to the opener alone.
    const std::string url = textArg(args, 0);
    if (!UrlOpener::openHttps(url)) {
        rt::log("helper", "package update not handed to the opener");
        return false;
    }
    rt::log("helper", "package update to version " + textArg(args, 5) + " handed to the system's opener");
    raise(std::string(UPDATE_ANE_SURE), "");
    return true;
}

void LocalNativeHelper::logPush(std::string_view name, const std::vector<rt::Value>& args) {
    std::string line = "push request " + std::string(name);
    // Operation codes only: accounts, tags and access keys stay out of the log.
    if (!args.empty() && args[0].isInt()) line += ", operation " + args[0].toString();
    rt::log("helper", line);
}

std::string LocalNativeHelper::dmi(std::string_view file) const {
    auto bytes = rt::fs::readAll(dmiFolder_ / file);
    // An unreadable file gives the same empty text as a blank one, so deviceInfo's fallbacks cover
    // both.
    if (!bytes) return {};
    return cleanPart(
        std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()));
}

std::string LocalNativeHelper::deviceInfo() const {
    struct utsname names {};
    const bool named = ::uname(&names) == 0;
    std::string model = dmi("product_name");
    if (model.empty() && named) model = cleanPart(names.machine);
    // If uname fails this part stays empty but keeps its place, as in "model;;maker".
    std::string system = named ? cleanPart(std::string(names.sysname) + " " + names.release) : std::string();
    std::string maker = dmi("sys_vendor");
    if (maker.empty()) maker = "unknown";
    return model + ";" + system + ";" + maker;
}
