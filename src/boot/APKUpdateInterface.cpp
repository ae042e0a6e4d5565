/*
 * Passes update, device and push requests on through call(), each as a command with its arguments
 * in positional order. Only the update request looks at the answer; the others discard it.
 */
#include "boot/APKUpdateInterface.h"

bool APKUpdateInterface::update(const std::string& url, const std::string& fileName, const std::string& title,
                                const std::string& message, const std::string& currentVersion,
                                const std::string& newVersion) {
    // Without a context nothing is sent and the caller gets false.
    if (!hasContext()) return false;
    rt::Value answer = call(ANE_UPDATE, {url, fileName, title, message, currentVersion, newVersion});
    // Only an explicit boolean false counts as refusal: an answer of any other type, such as a
    // number or text, still gives true.
    return !(answer.isBool() && !answer.toBool());
}

void APKUpdateInterface::getDeviceID() {
    // Sends the command twice, with 0 and then 1; neither answer is handed to the caller.
    call(ANE_GETDEVICEID, {0});
    call(ANE_GETDEVICEID, {1});
}

void APKUpdateInterface::pushMessage(const std::string& title, const std::string& message,
                                     const std::string& time) {
    call(ANE_PUSHMSG, {title, message, time});
}

void APKUpdateInterface::servicePushInit(bool debug, bool byAccount, const std::string& account,
                                         const std::string& key, const std::string& icon) {
    call(ANE_PUSHSERVICE, {debug, byAccount, account, key, icon});
}

void APKUpdateInterface::serviceStopPush() {
    call(ANE_PUSHSTOPSERVICE);
}
