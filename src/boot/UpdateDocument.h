#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/Result.h"

// The incremental update document: the newest update version (`max` of the
// element "version"), the packs as the document lists them, and the address
// of a new game module for one platform id (the text of "main" + id).
//
//     <update>
//       <version max="3">
//         <update version="2" zipPath="http://.../2.zip" size="1024"/>
//         <update version="3" zipPath="http://.../3.zip" size="2048"/>
//       </version>
//       <main2007>http://.../main.so.z</main2007>
//     </update>
struct UpdateDocument {
    struct Pack {
        int version = 0;
        std::string zipPath;
        double size = 0;
    };

    int max = 0;
    std::vector<Pack> packs;
    // Empty when the document names none for the platform.
    std::string mainUrl;

    static rt::Result<UpdateDocument> parse(std::span<const uint8_t> xml, int platformId);
};
