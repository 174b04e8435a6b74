/*
 * Holds the one object list behind ObjectAPI, built on first use.
 */
#include "framework/ObjectAPI.h"

namespace TaviAPI {

std::vector<engine::Ref<ObjectBase>>& ObjectAPI::GetTaviObjectList() {
    static std::vector<engine::Ref<ObjectBase>> taviObjectList;
    return taviObjectList;
}

}  // namespace TaviAPI
