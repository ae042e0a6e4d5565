/*
 * Runs the table loader against a scripted server and a local store, through the fetch, the reply
 * and the stored copy. A request carries the version of the stored copy, or nothing when there is
 * none. The reply is either a 1, confirming the copy, or a 0 followed by a 16-byte version and the
 * table itself, which then replaces the copy. Damaged data costs the copy and leads to one more
 * fetch; after that the callback gets the table or an empty record.
 */
#include "game/data/table/ServerTableLoader.h"

#include "game/data/table/TableLink.h"
#include "runtime/codec/Amf3.h"

namespace {

using namespace tabletest;

const std::string ROWS = R"([[1,"any dice",1,12.5],[7,"world",1,30]])";
const std::string NEW_ROWS = R"([[7,"world",1,40]])";

class ServerTableLoaderTest : public TableLinkTest {
protected:
    void load(std::string_view key, bool isObj = false) {
        ServerTableLoader::load(
            key, [this](const rt::Value& table) { results.push_back(table); }, &ConsumerCreditPack::getTable,
            REPLY_EVENT, isObj);
    }
    // Results pile up over a test, so a second load has to wait for n = 2; waiting for 1 would
    // return at once.
    bool completed(size_t n = 1) {
        return loop.runUntil([&] { return results.size() >= n; });
    }
    static rt::Value json(const std::string& text) { return rt::Json::parse(text).value(); }

    std::vector<rt::Value> results;
};

// Before a role is chosen and after, in one process and the next: the copy is
// public, and the second run costs a version and one byte.
TEST_F(ServerTableLoaderTest, AFreshTableIsStoredAndTheNextRunUsesTheCopy) {
    load("t");
    // Waiting for the request comes before answering, because the server pushes the reply on its
    // own and would not hold it back for the client.
    EXPECT_TRUE(request(1).empty());
    answer(join({{0}, version(0xA1), bytesOf(ROWS)}));
    ASSERT_TRUE(completed());
    EXPECT_TRUE(results[0].deepEquals(json(ROWS)));
    EXPECT_EQ(storedVersion("t"), version(0xA1));
    // The JSON came uncompressed but is stored deflated; storedText inflates it again.
    EXPECT_EQ(storedText("t"), ROWS);
    EXPECT_EQ(ServerTableLoader::pendingCount(), 0u);

    DataManager::reset();  // a new process, now with a role logged in
    LoginData::isLoginOver = true;
    LoginData::uid = 45;
    load("t");
    EXPECT_EQ(request(2), version(0xA1));
    answer({1}, true);
    ASSERT_TRUE(completed(2));
    EXPECT_TRUE(results[1].deepEquals(results[0]));
    EXPECT_TRUE(logged.empty());
}

TEST_F(ServerTableLoaderTest, AStaleCopyIsReplacedByTheServersTable) {
    store("t", entry(version(0x01), deflated(ROWS)));
    load("t");
    EXPECT_EQ(request(1), version(0x01));
    answer(join({{0}, version(0x02), bytesOf(NEW_ROWS)}));
    ASSERT_TRUE(completed());
    EXPECT_TRUE(results[0].deepEquals(json(NEW_ROWS)));
    EXPECT_EQ(storedVersion("t"), version(0x02));
    EXPECT_EQ(storedText("t"), NEW_ROWS);
}

TEST_F(ServerTableLoaderTest, AnEntryWithoutAVersionBufferAsksWithTheTextOne) {
    store("t", rt::Value::object({{"version", "old"}, {"data", bytesValue(deflated(ROWS))}}));
    load("t");
    // The stored version is a text, not a buffer, so its content is not sent; the request carries
    // the one character "1" instead.
    EXPECT_EQ(request(1), bytesOf("1"));
    answer({1});
    ASSERT_TRUE(completed());
    EXPECT_TRUE(results[0].deepEquals(json(ROWS)));
}

TEST_F(ServerTableLoaderTest, AStoredEntryWithoutDataGivesAnEmptyRecord) {
    store("t", entry(version(0x01), {}));
    load("t");
    EXPECT_EQ(request(1), version(0x01));
    // Data of no bytes is not taken for damage: one confirming reply is enough, with no second
    // fetch.
    answer({1});
    ASSERT_TRUE(completed());
    EXPECT_TRUE(results[0].isObject());
    EXPECT_EQ(results[0].size(), 0u);
}

TEST_F(ServerTableLoaderTest, AnAmfTableIsStoredAsItCameAndDecodedAfterInflating) {
    rt::ByteArray amf;
    rt::Amf3::write(amf, rt::Value::object({{"1", rt::Value::array({1, "town"})}}));
    const Bytes compressed = rt::Deflate::deflate(amf.view());
    load("map", true);
    request(1);
    answer(join({{0}, version(0x05), compressed}));
    ASSERT_TRUE(completed());
    EXPECT_EQ(results[0]["1"][1].toString(), "town");
    EXPECT_EQ(DataManager::readSharedObj("map", true)["data"].asBytes()->vector(), compressed);

    load("map", true);
    EXPECT_EQ(request(2), version(0x05));
    answer({1});
    ASSERT_TRUE(completed(2));
    EXPECT_TRUE(results[1].deepEquals(results[0]));
}

// Damage, stored or received, costs the copy and one fetch without a version;
// damage twice over still gives the table a value, and nothing damaged stays.
TEST_F(ServerTableLoaderTest, DamagedDataIsDroppedAndFetchedOnceMore) {
    const Bytes good = join({{0}, version(0x09), bytesOf(ROWS)});
    const Bytes brokenJson = join({{0}, version(0x09), bytesOf("[[1,")});
    struct Case {
        const char* name;
        rt::Value stored;  // null: nothing stored
        bool isObj;
        Bytes first;
        Bytes second;
        bool tableArrives;  // else an empty record
    };
    // Where the second reply is 1, it confirms a copy that was dropped after the first failure, so
    // there is nothing to read and the record is empty. The good frame carries plain JSON, which
    // is why it counts as damaged when an AMF table is expected.
    const Case cases[] = {
        {"stored data does not inflate", entry(version(1), bytesOf("not deflate")), false, {1}, good, true},
        {"stored data is not JSON", entry(version(1), deflated("[[1,")), false, {1}, good, true},
        {"stored data is not AMF3", entry(version(1), deflated("\x0a\x0b")), true, {1}, {1}, false},
        {"confirmed without a copy", rt::Value::null(), false, {1}, good, true},
        {"received table is not JSON", entry(version(1), deflated(ROWS)), false, brokenJson, good, true},
        {"received AMF table does not inflate", rt::Value::null(), true, good, {1}, false},
        {"damaged twice", rt::Value::null(), false, brokenJson, brokenJson, false},
    };
    // Counts on through the cases, since the frames of one connection add up over the whole test.
    size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        logged.clear();
        store("t", c.stored);
        load("t", c.isObj);
        request(++requests);
        answer(c.first);
        // No version goes out the second time, otherwise the server could confirm the copy that
        // has just failed.
        EXPECT_TRUE(request(++requests).empty());
        EXPECT_TRUE(DataManager::readSharedObj("t", true).isNull());
        answer(c.second);
        ASSERT_TRUE(completed());
        if (c.tableArrives) {
            EXPECT_TRUE(results[0].deepEquals(json(ROWS)));
            EXPECT_EQ(storedText("t"), ROWS);
        } else {
            EXPECT_TRUE(results[0].isObject() && results[0].size() == 0);
            EXPECT_TRUE(DataManager::readSharedObj("t", true).isNull());
        }
        // Each failure logs once, so a case that ends in an empty record has two messages.
        EXPECT_EQ(logged.size(), c.tableArrives ? 1u : 2u);
        settle();
        EXPECT_EQ(link().frames.size(), requests);  // no third request
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(ServerTableLoaderTest, DroppedFetchesNeverCallBack) {
    load("t");
    request(1);
    ASSERT_EQ(ServerTableLoader::pendingCount(), 1u);
    ServerTableLoader::dropPending();
    EXPECT_EQ(ServerTableLoader::pendingCount(), 0u);
    answer(join({{0}, version(0x0A), bytesOf(ROWS)}));
    // Nothing is expected to happen, so the loop is run on to give a late callback the chance to
    // show.
    settle();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(DataManager::readSharedObj("t", true).isNull());
}

}  // namespace
