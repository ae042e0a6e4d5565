/*
 * Built once into each probe module, it defines the shared value and answers with that module's
 * PROBE_MODULE.
 */
#include "SharedProbe.h"

int SharedProbe::value = 0;

const char* SharedProbe::definedBy() {
    return PROBE_MODULE;
}
