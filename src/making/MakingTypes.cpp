/*
 * Ties the making classes to the names by which content refers to them. One call registers the
 * containers, rack, tubs, tools, spoons, toppings, popup parts and table, then hands over to the
 * flavour file for its own classes.
 */
#include "making/MakingTypes.h"

#include "engine/core/Types.h"
#include "making/ContainerShelf.h"
#include "making/FollowContainerLayerObject.h"
#include "making/IceCreamContainer.h"
#include "making/IceCreamRackObject.h"
#include "making/IceCream_InteractionObject.h"
#include "making/Main_IceCreamObject.h"
#include "making/MakingTable.h"
#include "making/PopupContainerObject.h"
#include "making/PopupTools.h"
#include "making/ScoopDragObject.h"
#include "making/Spoons.h"
#include "making/ToolCycle.h"
#include "making/Toppings.h"
#include "making/Tubs.h"

// The string is what content has to match, so renaming a class while keeping its string leaves
// content working, but changing the string does not.
void RegisterMakingTypes() {
    using engine::Types;
    Types::Register<IceCreamContainerObject>("IceCreamContainerObject");
    Types::Register<TouchIceCreamContainer_Object>("TouchIceCreamContainer_Object");
    Types::Register<IceCreamContainer_DraggableObject>("IceCreamContainer_DraggableObject");
    Types::Register<IceCreamContainer_TouchableObject>("IceCreamContainer_TouchableObject");
    Types::Register<FollowContainerLayerObject>("FollowContainerLayerObject");
    Types::Register<PopupContainerObject>("PopupContainerObject");
    Types::Register<IceCreamRackObject>("IceCreamRackObject");
    Types::Register<TouchIceCream_Object>("TouchIceCream_Object");
    Types::Register<IceCreamHole_Object>("IceCreamHole_Object");
    Types::Register<Bucket_Ice>("Bucket_Ice");
    Types::Register<Scoop_DragObject>("Scoop_DragObject");
    Types::Register<Paddle_TouchObject>("Paddle_TouchObject");
    // A separate class from Scoop_DragObject above; the two names differ by one underscore, so a
    // slip in content picks the other behaviour.
    Types::Register<ScoopDragObject>("ScoopDragObject");
    Types::Register<Spoon_TouchObject>("Spoon_TouchObject");
    Types::Register<SpoonObject>("SpoonObject");
    Types::Register<Topping_TouchObject>("Topping_TouchObject");
    Types::Register<CandyProperty>("CandyProperty");
    Types::Register<StickProperty>("StickProperty");
    Types::Register<SyrupProperty>("SyrupProperty");
    Types::Register<ToppingObject>("ToppingObject");
    Types::Register<IceCreamTopping_Object>("IceCreamTopping_Object");
    // This class and the next two form one chain in the craft popup: the flavour button fills the
    // large tub, and the tub hands its flavour to the tool.
    Types::Register<Main_IceCreamObject>("Main_IceCreamObject");
    Types::Register<PopupIceCream_TouchObject>("PopupIceCream_TouchObject");
    Types::Register<PopupIceCreamTool_Object>("PopupIceCreamTool_Object");
    Types::Register<MakingTable>("MakingTable");
    Types::Register<MakingTableSwitch>("MakingTableSwitch");
    // The flavour classes come from a macro in their own header and are registered beside their
    // template code; without this call content could not name them through this function.
    RegisterFlavourTypes();
}
