// Reads arbitrary bytes as a figure's style file and as its texture list:
// nothing may crash, every hit sits under integer keys, every file id is
// 0 or more, and every texture key stays inside the asset root.
//
// Input: the first byte picks the reader (even: style file, odd: texture
// list); the rest is the document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "FuzzSetUp.h"
#include "game/view/fight/fightViewData/StyleXmlReader.h"
#include "runtime/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    if (size == 0) return 0;
    const std::span<const uint8_t> document(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        auto style = StyleXmlReader::readStyle(document);
        if (!style) std::abort();
        for (const auto& [frame, effects] : style->effectObj) {
            for (const EffectXml& effect : effects) {
                if (effect.id < 0 || effect.frame != frame) std::abort();
            }
        }
        for (const auto& [frame, targets] : style->atkPointObj) {
            for (const auto& [target, point] : targets) {
                if (!point || point->fireId < 0 || point->frame != frame) std::abort();
            }
        }
    } else {
        for (const std::string& key : StyleXmlReader::readTextureList(document, "asset/", "role/7/")) {
            if (key.rfind("asset/", 0) != 0 || key.find('\\') != std::string::npos ||
                key.find("//") != std::string::npos) {
                std::abort();
            }
            // No step climbs: a name may hold dots, a segment may not be "..".
            for (size_t start = 0; start <= key.size();) {
                size_t end = key.find('/', start);
                if (end == std::string::npos) end = key.size();
                if (key.compare(start, end - start, "..") == 0) std::abort();
                start = end + 1;
            }
        }
    }
    return 0;
}
