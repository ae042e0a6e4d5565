#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/GcManager.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"
#include "support/world/ViewWorld.h"

namespace icon_test {

// Icon files by path, read on a later turn of the loop as file reads are;
// every read is counted in order.
struct Files {
    static std::map<std::string, std::vector<uint8_t>>& all() {
        static std::map<std::string, std::vector<uint8_t>> files;
        return files;
    }
    static std::vector<std::string>& reads() {
        static std::vector<std::string> list;
        return list;
    }
};

class MemoryLoad : public ILoad, public std::enable_shared_from_this<MemoryLoad> {
public:
    void load(const std::string& path) override {
        Files::reads().push_back(path);
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            auto found = Files::all().find(path);
            std::shared_ptr<rt::ByteArray> bytes;
            if (found != Files::all().end()) bytes = std::make_shared<rt::ByteArray>(found->second);
            LoadManager::loadOver(self, path, bytes);
        }));
    }
};

// An opaque picture of one colour.
inline std::vector<uint8_t> png(int width, int height, uint32_t rgb) {
    rt::Image image;
    image.width = width;
    image.height = height;
    image.bgra.resize(size_t(width) * height * 4);
    for (size_t i = 0; i < image.bgra.size(); i += 4) {
        image.bgra[i] = rgb & 0xFF;
        image.bgra[i + 1] = (rgb >> 8) & 0xFF;
        image.bgra[i + 2] = (rgb >> 16) & 0xFF;
        image.bgra[i + 3] = 0xFF;
    }
    return rt::Png::encode(image);
}

// The icon cache over in-memory files on the virtual loop.
class IconFixture : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        LoadManager::setLoadClass([] { return std::make_shared<MemoryLoad>(); }, [] { return nullptr; });
        Files::all().clear();
        Files::reads().clear();
    }
    // Until nothing is left to read or decode.
    void settle() {
        rt::RunLoop::instance().runUntil([] { return !IconLoad::isRuning && IconLoad::needLoad.empty(); });
    }
    void put(const std::string& path, std::vector<uint8_t> bytes) { Files::all()[path] = std::move(bytes); }
};

}  // namespace icon_test
