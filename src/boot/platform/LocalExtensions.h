#pragma once

// Registers the desktop's local native extensions with the
// extension registry, before any adapter asks for its context: the channel
// SDK (LocalChannelSdk), the analytics service (AnalyticsRecorder) and the
// makers' helper (LocalNativeHelper). Each adapter gets a new local extension per
// context it opens. The start-up calls install once, before the loader runs;
// tests register their recording fakes instead.
class LocalExtensions {
public:
    static void install();
};
