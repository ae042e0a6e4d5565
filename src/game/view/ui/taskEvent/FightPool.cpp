/*
 * Gathers the fight files named by the script's Steps, hands them to a StepLoader and keeps each
 * one that can be built in fightObj under its resolved url. onFight() calls `next` on failure as
 * well as success, so a bad file does not hold up the rest.
 */
#include "game/view/ui/taskEvent/FightPool.h"

#include <vector>

#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/view/ui/taskEvent/ScriptPath.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

void FightPool::loadContent() {
    std::vector<std::string> urls;
    const std::string folder = Config::ASSET_URL + std::string(SCRIPT_FOLDER);
    for (const rt::XmlNode& step : root().children("Step")) {
        if (auto url = ScriptPath::resolve(folder, step.attr("url"))) urls.push_back(*url);
    }
    steps_ = std::make_shared<StepLoader>(
        std::move(urls),
        [this](const std::string& url, const rt::Value& bytes, std::function<void()> next) {
            onFight(url, bytes, std::move(next));
        },
        [this] {
            steps_.reset();
            loadOver();
        });
    steps_->start();
}

rt::Value FightPool::readFightFile(const rt::Value& bytes) {
    const rt::ByteArray* file = bytes.asBytes();
    if (!file) return rt::Value::null();
    auto list = rt::Amf3Reader(file->view()).read();
    // The first entry must itself be a list: [] and [5] give null, while [[...], ...] is returned
    // whole.
    if (!list || !list.value().isArray() || list.value().size() == 0 || !list.value()[0].isArray()) {
        return rt::Value::null();
    }
    return list.value();
}

void FightPool::onFight(const std::string& url, const rt::Value& bytes, std::function<void()> next) {
    const rt::Value list = readFightFile(bytes);
    if (list.isNull()) {
        rt::log("taskEvent", "scripted fight " + url + " could not be loaded or read");
        next();
        return;
    }
    // `next` is called once the fight is stored, so fightObj is filled before loading goes on; a
    // null info stores nothing.
    FightData::setAllAutoFight(list, [this, url, next = std::move(next)](std::shared_ptr<FightInfo> info) {
        if (info) fightObj[url] = std::move(info);
        next();
    });
}
