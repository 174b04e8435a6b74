/*
 * Ties three classes to text names; data that uses a name depends on its string staying unchanged.
 */
#include "objects/ObjectTypes.h"

#include "engine/core/Types.h"
#include "objects/CursorObject.h"
#include "objects/DragObject.h"
#include "objects/ObjectManager.h"

void RegisterObjectTypes() {
    engine::Types::Register<ObjectManager>("ObjectManager");
    engine::Types::Register<DragObject>("DragObject");
    engine::Types::Register<CursorObject>("CursorObject");
}
