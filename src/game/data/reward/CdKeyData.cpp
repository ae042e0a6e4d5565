/*
 * Cleans a typed gift code, sends it with a wait for one reply, and turns a reply's prize entries
 * into PrizeVO objects. The three steps share no state and do not call each other: getGiftBag
 * sends the key exactly as it is given, so blanks have to be removed beforehand.
 */
#include "game/data/reward/CdKeyData.h"

#include <utility>

#include "game/server/ReplyWait.h"
#include "game/server/pack/CdKeyPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr std::string_view IDEOGRAPHIC_SPACE = "\xE3\x80\x80";

}  // namespace

std::string CdKeyData::removeBlanks(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    // Goes byte by byte: the three bytes of an ideographic blank are skipped together, and other
    // UTF-8 characters are copied one byte at a time.
    for (size_t i = 0; i < typed.size();) {
        if (typed[i] == ' ') {
            ++i;
        } else if (typed.substr(i, IDEOGRAPHIC_SPACE.size()) == IDEOGRAPHIC_SPACE) {
            i += IDEOGRAPHIC_SPACE.size();
        } else {
            out.push_back(typed[i++]);
        }
    }
    return out;
}

void CdKeyData::getGiftBag(std::string_view key, std::function<void(const rt::Value& reply)> callBack) {
    // The wait is set before the request goes out, so even an immediate reply is heard.
    ReplyWait::once(CdKeyPack::eventOf(CdKeyPack::GET),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (callBack) callBack(reply);
                    });
    CdKeyPack::getGiftBag(key);
}

CdKeyData::Prizes CdKeyData::getData(const rt::Value& dataInfo) {
    Prizes out;
    // A value that is not an array gives an empty list.
    for (size_t i = 0; dataInfo.isArray() && i < dataInfo.size(); ++i) {
        const rt::Value& p = dataInfo[i];
        if (!p.isArray() || p.size() < 3 || !p[0].isNumber() || !p[1].isNumber() || !p[2].isNumber()) {
            rt::log("data", "CdKeyData left out a prize that is not [module, id, num]");
            continue;
        }
        out.push_back(std::make_shared<PrizeVO>(p[0].toInt(), p[1].toInt(), p[2].toInt()));
    }
    return out;
}
