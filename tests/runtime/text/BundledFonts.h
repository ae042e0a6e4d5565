#pragma once

#include "runtime/text/FontSetup.h"

namespace rt::test {

// Every text test measures with the bundled font configuration, which has to
// be chosen before the first layout of the process.
inline void useBundledFonts() {
    FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
}

}  // namespace rt::test
