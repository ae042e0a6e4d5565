#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/ConsumerCreditVO.h"
#include "runtime/value/Value.h"

// The server's price table "consumer_credit_table": prices and a few limits
// that screens show and check before they ask (ingots for a re-roll, silver
// for a world-chat message, the level to found a guild, per-minute prices for
// finishing a timer at once). Each feature compiles in its defaults; when the
// table is decoded every row writes its num into the setting its id selects,
// so the screens keep step with the server, which decides the real prices.
//
// It is fetched once per process as the 69th table, and the login does not
// wait for it: it never reports to TableManager. Until it arrives, and for
// rows the server leaves out, the defaults stay.
class ConsumerCreditTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "consumer_credit_table";
    // Dispatched with true after every decoded table, once its rows are in
    // data and the models' settings are written.
    static constexpr EventName UPDATE = "consumer_credit_table_update";

    // A setting a row writes. An int setting takes num with its fraction cut
    // off; a double setting (per-minute prices, socket and groove prices)
    // takes it unchanged.
    struct PriceSetting {
        int id;
        std::variant<int*, double*> setting;
    };

    // Every row by id, rebuilt from each decoded table.
    static inline std::unordered_map<int, std::shared_ptr<ConsumerCreditVO>> data;

    // Starts the versioned fetch through ConsumerCreditPack.
    static void init();
    // The loader's callback: reads the rows into data and writes the settings.
    static void onTable(const rt::Value& table);
    // The same with another list of settings (the list onTable uses is
    // priceSettings()). Rows are applied in table order, so of two rows with
    // one id the later wins; ids without a setting change nothing else.
    static void readTable(const rt::Value& table, std::span<const PriceSetting> settings);
    static std::span<const PriceSetting> priceSettings();
    // Writes the held rows into settings that are not the models' own (the
    // screens' prices); a setting whose row is not held keeps its value.
    static void applySettings(std::span<const PriceSetting> settings);
    // Puts every setting a table wrote back to its compiled-in value; for
    // tests, whose cases each start from the process's defaults.
    static void restoreDefaults();
};
