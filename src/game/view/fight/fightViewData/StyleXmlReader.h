#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/view/fight/fightViewData/StyleXml.h"

// Reads the two kinds of figure files a fight loads: a style file (root
// attributes actionId, show, relativePos, moveSpeed; Effect and AtkPoint
// children) and a texture list ("role.xml": each child's text names an atlas
// relative to the list's folder).
//
// Both come from packs, so every number is checked where it is read: ids that
// name files (effect, fire) are whole numbers of 0 or more or count as 0 (no
// file); a hit whose frame or target is not a plain decimal integer is left
// out, since the playback looks hits up by integer. A document that does not
// parse reads as an empty one. Atlas paths are normalised and refused when
// they would leave the asset root.
class StyleXmlReader {
public:
    static std::shared_ptr<StyleXml> readStyle(std::span<const uint8_t> bytes);
    // The texture keys of a list whose folder is root + folder (root ends
    // with "/"), in document order.
    static std::vector<std::string> readTextureList(std::span<const uint8_t> bytes, const std::string& root,
                                                    const std::string& folder);
};
