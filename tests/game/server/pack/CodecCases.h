#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/server/pack/PackLink.h"

// What the feature codecs share in their tests: their send operations as a
// table of (call, type, body), and the decoding rule of their recvData (the
// table types in the table reply form, every other type as JSON, a payload
// that does not decode dropped).
namespace packtest {

struct SendCase {
    std::function<void()> call;
    int type;
    std::string body;
};

class CodecTest : public PackLinkTest {
protected:
    using Recv = void (*)(int, rt::ByteArray&);

    void expectSends(int packId, std::initializer_list<SendCase> cases) {
        for (const SendCase& c : cases) c.call();
        const auto& frames = sent(cases.size());
        ASSERT_EQ(frames.size(), cases.size());
        size_t i = 0;
        for (const SendCase& c : cases) {
            EXPECT_EQ(frames[i].id, packId) << i;
            EXPECT_EQ(frames[i].type, c.type) << i;
            EXPECT_EQ(frames[i].text(), c.body) << "type " << c.type;
            ++i;
        }
    }

    // Each table type gets a confirmed-copy reply; jsonType a JSON array, a
    // bare number and a payload that is not JSON.
    void expectDecoding(Recv recv, const std::string& event, std::initializer_list<int> tableTypes,
                        int jsonType) {
        for (int type : tableTypes) {
            Heard heard(event + std::to_string(type));
            rt::ByteArray confirmed(Bytes{0x01});
            recv(type, confirmed);
            // A zero effect needs the 16 version bytes after it.
            rt::ByteArray cut(Bytes{0x00, 0x01, 0x02});
            recv(type, cut);
            ASSERT_EQ(heard.values.size(), 1u) << type;
            EXPECT_TRUE(heard.values[0]["effect"].strictEquals(true)) << type;
        }
        Heard heard(event + std::to_string(jsonType));
        for (std::string_view body : {"[1,[2,3]]", "7", "{broken"}) {
            rt::ByteArray payload(text(body));
            recv(jsonType, payload);
        }
        ASSERT_EQ(heard.values.size(), 2u);
        EXPECT_EQ(heard.values[0][1][1].toInt(), 3);
        EXPECT_EQ(heard.values[1].toInt(), 7);
        EXPECT_EQ(logged.size(), tableTypes.size() + 1);
    }
};

}  // namespace packtest
