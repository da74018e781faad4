// Replies of the IP-location services, in the library and in the saver.

#include "fuzz/FuzzSupport.h"
#include "services/IpGeolocation.h"
#include "zrnet/util/IpGeolocation.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = zonara::fuzz::AsText(data, size);
    try {
        (void)zonara::net::parseIpStackReply(body);
    } catch (const std::exception&) {
    }
    try {
        (void)zonara::net::parseIpApiReply(body);
    } catch (const std::exception&) {
    }
    try {
        (void)zonara::locationFromIpReply(body);
    } catch (const std::exception&) {
    }
    return 0;
}
