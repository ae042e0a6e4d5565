/*
 * Binds three extension ids to factories that ignore their argument and build a new object on
 * every call. The order matters: PlatformKimbo's default constructor asks the registry for its
 * wrapper once and keeps the result, so the factories must be set before then.
 */
#include "boot/platform/LocalExtensions.h"

#include <memory>

#include "boot/platform/AnalyticsRecorder.h"
#include "boot/platform/DataStatistics.h"
#include "boot/platform/LocalChannelSdk.h"
#include "boot/platform/LocalNativeHelper.h"
#include "boot/platform/PlatformKimbo.h"
#include "runtime/native/ExtensionRegistry.h"

void LocalExtensions::install() {
    using rt::native::ExtensionRegistry;
    ExtensionRegistry::setFactory(PlatformKimbo::EXTENSION_ID,
                                  [](std::string_view) { return std::make_shared<LocalChannelSdk>(); });
    ExtensionRegistry::setFactory(DataStatistics::EXTENSION_ID,
                                  [](std::string_view) { return std::make_shared<AnalyticsRecorder>(); });
    ExtensionRegistry::setFactory(LocalNativeHelper::EXTENSION_ID,
                                  [](std::string_view) { return std::make_shared<LocalNativeHelper>(); });
}
