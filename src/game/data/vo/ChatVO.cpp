/*
 * Checks a raw chat line and copies it into a new record; the first seven elements are required
 * and the server fields optional.
 */
#include "game/data/vo/ChatVO.h"

namespace {

// Booleans also pass as numbers here, but the channel must be a true integer.
bool isNumber(const rt::Value& v) {
    return v.isNumber() || v.isBool();
}

}  // namespace

std::shared_ptr<ChatVO> ChatVO::serverDataToVO(const rt::Value& line) {
    if (!line.isArray() || line.size() < 7 || !line[0].isInt()) return nullptr;
    const int channel = line[0].toInt();
    if (channel < 1 || channel > 7) return nullptr;
    if (!line[1].isString() || !line[2].isString()) return nullptr;
    for (int i = 3; i <= 6; ++i) {
        if (!isNumber(line[i])) return nullptr;
    }
    auto vo = std::make_shared<ChatVO>();
    vo->outputChannelId = channel;
    vo->name = std::string(line[1].stringView());
    vo->desc = std::string(line[2].stringView());
    vo->sexId = line[3].toInt();
    vo->vipLv = line[4].toInt();
    vo->uid = line[5].toInt();
    vo->camp = line[6].toInt();
    if (line.size() > 7) vo->serverId = line[7].toInt();
    // A server name that is no text is left empty and does not drop the line.
    if (line.size() > 8 && line[8].isString()) vo->serverName = std::string(line[8].stringView());
    return vo;
}
