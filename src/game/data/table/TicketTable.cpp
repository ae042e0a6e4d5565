#include "game/data/table/TicketTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/server/pack/TicketPack.h"

namespace {

std::vector<std::string> splitAt(const std::string& text, char sep) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (size_t end = text.find(sep);; end = text.find(sep, start)) {
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

}  // namespace

void TicketTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &TicketTable::onComplete, &TicketPack::getTicketTable,
                            TicketPack::eventOf(TicketPack::GET_DATA), false);
}

void TicketTable::onComplete(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        if (!TableRows::isRow(r, 3)) return false;
        auto vo = TableRows::make<TicketVO>();
        vo->type = r[0].toInt();
        vo->drop = TableRows::split(r[1]);
        vo->getTicket = splitAt(TableRows::text(r[2]), ';');
        TableRows::slot(data, vo->type) = std::move(vo);
        return true;
    });
}
