/*
 * Parses the head of an HTTP request from text and checks the split parts, then checks that
 * malformed heads give no result.
 */
#include "devserver/HttpRequestHead.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(HttpRequestHeadTest, ReadsTheRequestLineAndHeaders) {
    auto head =
        HttpRequestHead::parse("GET /v.xml?x=1#f HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept:  */* \r\n\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->method, "GET");
    // The target stays as sent, query and fragment included; path() stops at the question mark.
    EXPECT_EQ(head->target, "/v.xml?x=1#f");
    EXPECT_EQ(head->path(), "/v.xml");
    EXPECT_EQ(head->version, "HTTP/1.1");
    EXPECT_EQ(head->headers,
              (std::vector<std::pair<std::string, std::string>>{{"Host", "127.0.0.1"}, {"Accept", "*/*"}}));
}

TEST(HttpRequestHeadTest, RefusesWhatIsNotARequest) {
    // Each text breaks one rule; the "Host: x" one lacks the blank line that ends a head.
    for (const char* text : {
             "",
             "GET /\r\n\r\n",
             "GET  / HTTP/1.1\r\n\r\n",
             "GET / HTTP/1.1 extra\r\n\r\n",
             "GET / HTTP/2\r\n\r\n",
             "GET / HTTP/1.1\r\nno colon\r\n\r\n",
             "GET / HTTP/1.1\r\n: empty name\r\n\r\n",
             "GET / HTTP/1.1\r\nHost: x\r\n",
             "GET /\x01 HTTP/1.1\r\n\r\n",
         }) {
        EXPECT_FALSE(HttpRequestHead::parse(text)) << text;
    }
}

}  // namespace
}  // namespace devserver
