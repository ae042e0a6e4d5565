// The help table's reader on any body: whatever JSON the server sends, the
// rows by id, the tips by id and the tips in order must agree with each
// other, an asked-for tip (id 0 or more) must come back exactly, and the random tip must be
// one of the tips.
//
// Input: the table body as JSON text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "game/data/table/UiHelpTable.h"
#include "game/manager/store/TableManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        rt::Random::setSeed(1);
        return true;
    }();
    (void)quiet;
    TableManager::reset();
    UiHelpTable::reset();
    auto body = rt::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!body) return 0;
    UiHelpTable::onTable(body.value());
    if (!UiHelpTable::data || !UiHelpTable::tipsData || !UiHelpTable::tipsArr) __builtin_trap();

    std::set<const UiHelpTableVO*> tips;
    std::set<std::string> tipTexts;
    for (const auto& vo : *UiHelpTable::tipsArr) {
        if (!vo || vo->type != UiHelpTable::TIPS_TYPE) __builtin_trap();
        tips.insert(vo.get());
        tipTexts.insert(vo->txt);
    }
    for (const auto& [id, vo] : *UiHelpTable::data) {
        if (!vo || vo->id != id) __builtin_trap();
    }
    for (const auto& [id, vo] : *UiHelpTable::tipsData) {
        if (!vo || vo->id != id || !tips.contains(vo.get())) __builtin_trap();
        if (!UiHelpTable::data->contains(id)) __builtin_trap();
        // Below 0 means "no id asked for", so those tips come only at random.
        if (id >= 0 && UiHelpTable::getStrByNum(id) != vo->txt) __builtin_trap();
    }
    for (int id : {-1, 0, 300001}) {
        const std::string tip = UiHelpTable::getStrByNum(id);
        if (tips.empty() ? !tip.empty() : !tipTexts.contains(tip)) __builtin_trap();
    }
    UiHelpTable::reset();
    return 0;
}
