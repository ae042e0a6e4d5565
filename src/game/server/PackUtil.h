#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/value/ByteArray.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

// The payload helpers every codec shares.
//
// Requests: dataToJsonByte writes a value's JSON text into the one buffer
// PackUtil owns and returns it; the caller hands it to ServerManager::send at
// once, since the next encode overwrites it.
//
//     ServerManager::send(PackConfig::BAG, 3, PackUtil::dataToJsonByte(rt::Value::array({uid, 5})));
//
// Replies: a codec's recvData decodes its whole payload with byteToJson or,
// for static-table types, byteToTableObj, and dispatches the result;
// dispatchReply does both for the codecs that follow the usual rule (the
// event is the codec's base name followed by the type in decimal).
class PackUtil {
public:
    // Valid until the next call. The buffer keeps its capacity, so encoding
    // a request allocates nothing once it has grown to the largest one.
    static rt::ByteArray& dataToJsonByte(const rt::Value& data);

    // The static-table reply form: one byte `effect` (non-zero: the stored
    // copy is current), then, only when it is 0, a 16-byte `version` and the
    // table data to the end in `byte`. Fails on an empty payload and on an
    // `effect` of 0 with fewer than 16 version bytes.
    static rt::Result<rt::Value> byteToTableObj(rt::ByteArray& payload);

    // The whole payload as UTF-8 JSON text: a positional array as a rule, a
    // bare number, text or boolean for a few replies.
    static rt::Result<rt::Value> byteToJson(const rt::ByteArray& payload);

    // Decodes by the usual rule and dispatches recvEvent + type on the hub;
    // false, and nothing dispatched, when the payload does not decode.
    static bool dispatchReply(std::string_view recvEvent, int type, rt::ByteArray& payload,
                              std::initializer_list<int> tableTypes = {});
};
