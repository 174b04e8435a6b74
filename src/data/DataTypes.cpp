/*
 * Registers the data manager and the four position classes under their class names; record classes
 * are created by the integrated entry loaders instead.
 */
#include "data/DataTypes.h"

#include "data/DataManager.h"
#include "data/ObjectPosData.h"
#include "engine/core/Types.h"

void RegisterDataTypes() {
    engine::Types::Register<DataManager>("DataManager");
    engine::Types::Register<ObjectPosData>("ObjectPosData");
    engine::Types::Register<InGamePosData>("InGamePosData");
    engine::Types::Register<InGameOrderPosData>("InGameOrderPosData");
    engine::Types::Register<PopupPosData>("PopupPosData");
}
