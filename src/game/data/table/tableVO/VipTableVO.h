#pragma once

// One row of "vip_table": what a VIP level allows. Row 0 is every player's
// base; a row above 0 holds what its level adds on top of row 0 (not on top
// of the level below). Ratio columns arrive in ten-thousandths and are kept
// as fractions; flags are any non-zero value.
class VipTableVO {
public:
    int lv = 0;
    // VIP experience the level asks for.
    int expMax = 0;
    int bulidListNum = 0;
    int bagBuy = 0;
    int friendNumAdd = 0;
    int friendPass = 0;
    // Vitality purchases per day.
    int vitBuy = 0;
    // Paid inn guest calls per day.
    int goldBuy = 0;
    // Qi-circulation runs per day.
    int learnBuy = 0;
    double instanceExp = 0;
    int vipTaskRew = 0;
    int lottery = 0;
    int sweepPoint = 0;
    int arenaPlay = 0;
    int arenaBuy = 0;
    double qualityUpRate = 0;
    int learnRefresh = 0;
    int equipAddCd = 0;
    int towerFree = 0;
    int towerPay = 0;
    double studyRate = 0;
    // The herb garden's grow-time factor.
    double plantCd = 0;
    bool special = false;
    bool especial = false;
    int reborn = 0;
    double learnCd = 0;
    double realationPoint = 0;
    // Non-zero: the level opens the sixth inn seat, and the sixth stove.
    int vipCustomer = 0;
    int vipCooker = 0;
    int leagueTaskNum = 0;
    int escortNum = 0;
    int dailyTaskNum = 0;
    int feedAnimalNum = 0;
    int treatAnimalNum = 0;
    int equQuenching = 0;
    int mateCulture = 0;
};
