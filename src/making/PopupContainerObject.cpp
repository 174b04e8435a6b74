/*
 * Resolves the named container record at Start; an unknown name or a record of another type leaves
 * it null.
 */
#include "making/PopupContainerObject.h"

#include "data/DataManager.h"
#include "framework/TaviSingleton.h"

void PopupContainerObject::Start() {
    containerData.reset();
    const auto* data = TaviSingleton::FindInstance<DataManager>();
    if (!data) return;
    if (auto it = data->objectDataDic().find(containerData_sName);
        it != data->objectDataDic().end())
        containerData = std::dynamic_pointer_cast<ContainerData>(it->second);
}
