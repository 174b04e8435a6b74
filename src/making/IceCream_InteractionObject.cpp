/*
 * Gives the flavour classes their data: at Start an object looks up its record and sprites in the
 * data manager under its flavour key, and GetSprite then hands the sprites out by index. The
 * flavours share one template, so a flavour adds just its key and its record type. Until Start has
 * found them, the record is null and GetSprite has nothing to return.
 */
#include "making/IceCream_InteractionObject.h"

#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Types.h"
#include "framework/TaviDebugger.h"
#include "framework/TaviSingleton.h"
#include "making/Tubs.h"

// Passes on the hole renderer, which may be null; without a hole behaviour on this same object the
// call does nothing.
void IceCream_InteractionObject::ActiveIceCreamHole() {
    if (auto* hole = GetComponent<IceCreamHole_Object>())
        hole->ActiveIceCreamHole(GetIceCreamHole());
}

template <class Record>
void FlavourObject<Record>::Start() {
    const auto* data = TaviSingleton::FindInstance<DataManager>();
    if (!data) return;
    // The cast leaves pData null when the record under the key is of another type.
    if (auto it = data->objectDataDic().find(FlavourKey()); it != data->objectDataDic().end())
        pData = std::dynamic_pointer_cast<Record>(it->second);
    if (auto it = data->spriteDic().find(FlavourKey()); it != data->spriteDic().end())
        iceCreamSprites = it->second;
}

template <class Record>
std::shared_ptr<engine::Sprite> FlavourObject<Record>::GetSprite(int index) const {
    // The exception stays inside this method, so a caller gets null and a log line. With three
    // sprites, index 3 on a mango logs "Mango has no sprite 3".
    try {
        if (index < 0 || index >= static_cast<int>(iceCreamSprites.size()))
            throw std::out_of_range(std::string(FlavourKey()) + " has no sprite " +
                                    std::to_string(index));
        return iceCreamSprites[static_cast<std::size_t>(index)];
    } catch (const std::exception& e) {
        TaviDebugger::Log(e.what());
        return nullptr;
    }
}

void RegisterFlavourTypes() {
    engine::Types::Register<Straw_IceCreamObject>("Straw_IceCreamObject");
    engine::Types::Register<Mango_IceCreamObject>("Mango_IceCreamObject");
    engine::Types::Register<Mint_IceCreamObject>("Mint_IceCreamObject");
    engine::Types::Register<Choco_IceCreamObject>("Choco_IceCreamObject");
    engine::Types::Register<GreenTea_IceCreamObject>("GreenTea_IceCreamObject");
    engine::Types::Register<Sherbet_IceCreamObject>("Sherbet_IceCreamObject");
    engine::Types::Register<Vanilla_IceCreamObject>("Vanilla_IceCreamObject");
    engine::Types::Register<Cheese_IceCreamObject>("Cheese_IceCreamObject");
    engine::Types::Register<Cherry_IceCreamObject>("Cherry_IceCreamObject");
    engine::Types::Register<Jew_IceCreamObject>("Jew_IceCreamObject");
    engine::Types::Register<Spicy_IceCreamObject>("Spicy_IceCreamObject");
    engine::Types::Register<Rainbow_IceCreamObject>("Rainbow_IceCreamObject");
}

// Start and GetSprite are defined in this source file, so these lines emit them for other files to
// link against. A new flavour needs a line here, a registration above and its class in the header.
template class FlavourObject<Straw_IceCreamData>;
template class FlavourObject<Mango_IceCreamData>;
template class FlavourObject<Mint_IceCreamData>;
template class FlavourObject<Choco_IceCreamData>;
template class FlavourObject<GreenTea_IceCreamData>;
template class FlavourObject<Sherbet_IceCreamData>;
template class FlavourObject<Vanilla_IceCreamData>;
template class FlavourObject<Cheese_IceCreamData>;
template class FlavourObject<Cherry_IceCreamData>;
template class FlavourObject<Jew_IceCreamData>;
template class FlavourObject<Spicy_IceCreamData>;
template class FlavourObject<Rainbow_IceCreamData>;
