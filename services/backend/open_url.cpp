/*
 * Passes the component's link unchanged to UrlOpener, which opens it.
 */
#include "services/backend/open_url.h"

#include "services/backend/url_opener.h"

namespace services {

void OpenUrl::OpenLink() { UrlOpener::Open(link); }

}  // namespace services
