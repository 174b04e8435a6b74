#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/OrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class BuyObject;
class IceCreamRackObject;

// What the player bot can see of the shop: objects found by name or tag, where they are on
// the screen, and what the pictures show. It only reads; it never changes the game.
namespace shop_view {

// The screen point (pixels, origin bottom-left) of an object's position plus `worldOffset`.
engine::Vec2 PointOf(const engine::GameObject& object, engine::Vec2 worldOffset = {});
// Where a finger reaches the object itself, near its position plus `worldOffset`, and not
// something lying on it (a spoon on a container, a clock before a shelf): what a tap
// (`drag` false) or a drag would pick up there is the object or a part of it.
engine::Vec2 TouchPointOf(const engine::GameObject& object, bool drag,
                          engine::Vec2 worldOffset = {});
// The middle of a UI object on the screen, or none when it is not a UI object.
std::optional<engine::Vec2> ButtonPointOf(const engine::GameObject& object);
// An active object by name, or null.
engine::GameObject* Find(const std::string& name);

// A customer seated at the counter whose order bubble is showing, or null.
BuyObject* WaitingCustomer();
// The order the customer's bubble shows.
std::optional<OrderData> OrderShown(const BuyObject& customer);
// Whether the customer has taken an ice cream (it no longer offers its serving area).
bool Served(const BuyObject& customer);
// The customer's face after a sale: "sat2" pleased, "sat1" not quite, else a special one.
std::string Reaction(const BuyObject& customer);

IceCreamRackObject* Rack();
// The kind of the container on the rack ("Corn", "Cup", "Pint"), empty when none.
std::string ContainerOnRack();
int ScoopsOnRack();
int SpoonsOnRack();
// A container is flying, a tool is out or a topping falling: the shop takes no new action.
bool Busy();

// Where a swipe of the gesture scoop passes on the tub of `flavour`: its top zone ("Top") or
// its bottom zone ("Bottom"); none when the tub is not there.
std::optional<engine::Vec2> TubZonePoint(const std::string& flavour, const char* zone);

// A part of the craft popup by name while the popup is open, or null.
engine::GameObject* PopupPart(const std::string& name);
int ScoopsInPopup();
// The popup's scoop (or, `paddle`, paddle) holds a scoop ready to drop.
bool PopupToolLoaded(bool paddle);
// The popup's tool is back at rest after a drop.
bool PopupToolIdle(bool paddle);

// The flavours of the tubs on the counter.
std::vector<std::string> TubFlavours();
int CoinsOnCounter();
int Score();
int CustomersInLineUp();
bool ExitSignShown();

}  // namespace shop_view
