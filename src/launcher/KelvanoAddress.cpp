/*
 * Builds the portal's addresses by joining strings, with each text value passed through
 * EncodeQueryComponent before it is added. The base itself is used as given.
 */
#include "launcher/KelvanoAddress.h"

#include "engine/services/WebAddress.h"
#include "launcher/KelvanoTypes.h"

std::string BuildPortalPageAddress(const std::string& base, const PortalPageQuery& q) {
    // The suffix bits are cleared after the prefix bits are set, so a bit found in both ends up
    // cleared.
    const int opt =
        (q.option | Kelvano_Option::BROWSER_TYPE_PREFIX) & ~Kelvano_Option::BROWSER_TYPE_SUFFIX;
    const int ort = (q.option & Kelvano_Option::ORIENTATION_MODE) ? 1 : 0;
    return base + "/sdk3/index?pid=" + engine::EncodeQueryComponent(q.productId) +
           "&tok=" + engine::EncodeQueryComponent(q.accountToken) +
           "&ano=" + engine::EncodeQueryComponent(q.accountNo) +
           "&plf=1&opt=" + std::to_string(opt) + "&language=" + std::to_string(q.language) +
           "&browser=1&ort=" + std::to_string(ort);
}

std::string AppendQuery(const std::string& base,
                        const std::vector<std::pair<std::string, std::string>>& pairs) {
    // The base is cut into address, query and fragment and then joined again: "p?a=1#f" with the
    // pair b, 2 gives "p?a=1&b=2#f". A base without a query still gets its "?" when there are no
    // pairs.
    const auto hash = base.find('#');
    const std::string fragment = hash == std::string::npos ? "" : base.substr(hash);
    std::string address = base.substr(0, hash);
    const auto question = address.find('?');
    std::string query = question == std::string::npos ? "" : address.substr(question + 1);
    address = address.substr(0, question);
    for (const auto& [name, value] : pairs) {
        const std::string pair =
            engine::EncodeQueryComponent(name) + "=" + engine::EncodeQueryComponent(value);
        query = query.empty() ? pair : query + "&" + pair;
    }
    return address + "?" + query + fragment;
}
