// The second probe module: it reads the shared class's value.
#include "SharedProbe.h"

extern "C" int probeGet() {
    return SharedProbe::value;
}

extern "C" const char* probeSecondDefinedBy() {
    return SharedProbe::definedBy();
}
