#pragma once

#include <string>
#include <utility>

// The mirror of the player's own role. So far it holds what the start-up data
// barrier reports to the adapters when a role's first data are in: the
// role's name, sex, level, guild name and premium currency.
//
// Ingots (`rmb`) are kept across logins and read 123456 until the server's
// first record, as the record's other currencies do.
class PlayerData {
public:
    static const std::string& name() { return name_; }
    static void setName(std::string value) { name_ = std::move(value); }
    static int sex() { return sex_; }
    static void setSex(int value) { sex_ = value; }
    static int lv() { return lv_; }
    static void setLv(int value) { lv_ = value; }
    static const std::string& guildName() { return guildName_; }
    static void setGuildName(std::string value) { guildName_ = std::move(value); }
    static int rmb() { return rmb_; }
    static void setRmb(int value) { rmb_ = value; }

private:
    static inline std::string name_;
    static inline int sex_ = 0;
    static inline int lv_ = 0;
    static inline std::string guildName_;
    static inline int rmb_ = 123456;
};
