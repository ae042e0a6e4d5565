#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The client's one local store and the start-up data barrier of each login.
//
// The store is the runtime's key-value store "tovan": saved account, chosen
// server, cached static tables and the features' per-role flags and histories
// all live in it under text keys. A key rule keeps per-role data apart: while
// a role is logged in, a key that is not public is suffixed with the current
// server's id, ":" and the role's uid (alone_chat on server 12 for role 45 is
// alone_chat12:45).
//
//     rt::Value shown = DataManager::readSharedObj("help_shown");  // null when absent
//     DataManager::writeSharedObj("help_shown", true);             // flushed at once
//
// loadLocalData seeds the store from the packaged "data.amf" on the very first
// run and then announces "init_local_data_complete"; a seed that cannot be
// read leaves the store unseeded but ready, so the next run tries again.
//
// The barrier: init, at the start of every login, re-initialises every feature
// model in a fixed order. A model that waits for its first server message
// calls addReceiveInitData inside its init and receiveInitData when the message
// is in; at the report that brings the count to the number of registrations,
// provided that is above ten, the adapters are told who is playing and
// "init_data_complete" is dispatched, once per init.
//
// The models call the store and the barrier, so the barrier does not name
// them: the login hands in its models (FeatureModels::models()), and a test
// may hand in its own.
//
//     DataManager::init(FeatureModels::models());
class DataManager {
public:
    // What a login hands the barrier: the feature models' inits, called in
    // their order by init, and the step that tells the adapters who is
    // playing, taken when the barrier completes, before "init_data_complete".
    struct Models {
        void (*initModels)() = nullptr;
        void (*tellWhoIsPlaying)() = nullptr;
    };

    static constexpr EventName INIT_LOCAL_DATA_COMPLETE = "init_local_data_complete";
    static constexpr EventName INIT_DATA_COMPLETE = "init_data_complete";
    static constexpr std::string_view STORE_NAME = "tovan";
    static constexpr std::string_view SEED_FILE = "data.amf";
    // Public key, true once the store has been seeded.
    static constexpr std::string_view INIT_KEY = "init";
    // The barrier completes only above this many registrations.
    static constexpr int MIN_INIT_DATA = 10;

    // Developer switch, off in the shipped client: each init then empties the
    // store, so every static table is fetched afresh.
    static inline bool isSaveData = false;

    // Called once by the start-up, before the server link. uiFolder is the UI
    // asset folder of the install ("ui/").
    static void loadLocalData(std::string_view uiFolder = "ui/");
    // The store is ready: seeded, or seeding was not needed or not possible.
    static bool isLoadLocalOver();

    // The stored object itself (changes to it are written by the next flush),
    // or null when there is none.
    static rt::Value readSharedObj(std::string_view key, bool isPublic = false);
    // Stores obj and flushes; a failed flush keeps it in memory for a later one.
    static void writeSharedObj(std::string_view key, rt::Value obj, bool isPublic = false);
    // Stores obj and flushes at the end of the loop's turn, so that the
    // writes of one turn (the table replies a read brings in) share one
    // commit. Until then a crash loses them; the store keeps what it held.
    static void writeSharedObjSoon(std::string_view key, rt::Value obj, bool isPublic = false);
    // Removes every key, also from the store's file.
    static void clearSharedObj();
    // The store's keys and its values held decoded; 0 before it is opened.
    static size_t storeEntries();
    static size_t storeValuesLoaded();
    // The key the rule above makes of key.
    static std::string sharedObjKey(std::string_view key, bool isPublic = false);

    static void init(const Models& models);
    static void addReceiveInitData();
    // name says which model reported, for the reader of a trace; it does not
    // change the count.
    static void receiveInitData(std::string_view name);
    static bool isInitDataComplete();
    static int initDataNum();
    static int currentInitDataNum();

    // The role whose keys the key rule makes: its server's id and its uid.
    struct Role {
        int serverId = 0;
        uint32_t uid = 0;
    };
    // Fills role and answers true while a role is logged in. The login model
    // points it at its own record where that is defined, so the store names
    // no model; unset, no key is per-role. A reset keeps it.
    static inline bool (*loggedInRole)(Role& role) = nullptr;

    // The channel adapter's gameLogin. The platform's start-up points it at
    // the adapter it sets; without one it stays empty and is skipped.
    static inline std::function<void(const rt::Value&)> gameLogin;

    // Closes the store and forgets all state, as a new process would; for
    // tests. The next store access opens the store in the storage folder of
    // that moment.
    static void reset();

private:
    static void onSeedLoaded(const rt::Value& bytes);
    static bool applySeed(const rt::Value& bytes);
    static void localDataReady();
};
