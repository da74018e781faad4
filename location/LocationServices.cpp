/*
 * Caps every location reply at kLocationReplyLimit, 2 << 20 = 2 MiB, before sending.
 */
#include "location/LocationServices.h"

namespace zonara {

HttpReply LocationGet(const std::string& url, HttpOptions options) {
    options.maxBodyBytes = kLocationReplyLimit;
    return HttpGetReply(url, options);
}

} // namespace zonara
