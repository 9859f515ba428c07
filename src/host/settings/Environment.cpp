#include "host/settings/Environment.h"

#include "platform/Descriptor.h"
#include "platform/Runtime.h"

namespace host {

namespace {

ALSettings settingsOf(const platform::Descriptor& descriptor) {
    ALSettings settings;
    settings.loadXML(descriptor.root());
    return settings;
}

} // namespace

Environment::Environment(platform::Runtime& hostRuntime)
    : runtime(hostRuntime), settings(settingsOf(runtime.descriptor())), screen(runtime.stage(), settings) {}

} // namespace host
