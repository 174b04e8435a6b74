#pragma once

#include <string>
#include <utility>
#include <vector>

// The two addresses the portal opens. Every value is percent-encoded, so a token, a product id
// or a device name can never add a parameter or end the query.

struct PortalPageQuery {
    std::string productId;
    std::string accountToken;  // "-" when none
    std::string accountNo;     // "-" when none
    int option = 0;            // Kelvano_Option bits as configured
    int language = 10;
};

// base + "/sdk3/index?pid=..&tok=..&ano=..&plf=1&opt=..&language=..&browser=1&ort=..", the
// option bits sent with BROWSER_TYPE_PREFIX set and BROWSER_TYPE_SUFFIX cleared.
std::string BuildPortalPageAddress(const std::string& base, const PortalPageQuery& query);

// `base` with the pairs appended to its query in order (after any query it has, before any
// fragment).
std::string AppendQuery(const std::string& base,
                        const std::vector<std::pair<std::string, std::string>>& pairs);
