#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One letter of the mailbox: from the system (uid 0), which may carry prizes,
// or from another player. Wire form: [id, sender uid, sender name, sent time
// in seconds, title, body, [[module, id, number], ...], read]. The texts are
// the sender's own; the mail panels escape them before they go into markup.
class MailVO : public rt::Object {
public:
    int id = 0;
    int uid = 0;
    std::string roleName;
    // Milliseconds on the server clock.
    double time = 0;
    std::string title;
    std::string info;
    std::vector<std::shared_ptr<PrizeVO>> data;
    bool isLook = false;

    // Whether the array has the wire form; nothing is filled from one that
    // has not.
    static bool isServerForm(const rt::Value& arr);
    // Fills vo, or a new letter when vo is null; null when the array is not
    // of the wire form.
    static std::shared_ptr<MailVO> serverDataToVO(const rt::Value& arr, std::shared_ptr<MailVO> vo = nullptr);
};
