/*
 * Gives each object an id and a life token, which destruction clears for every Ref.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextId = 1;
}

std::uint64_t Object::destructions_ = 0;

Object::Object()
    : token_(std::make_shared<detail::LifeToken>(detail::LifeToken{this})), id_(nextId++) {}

Object::~Object() { MarkDestroyed(); }

}  // namespace engine
