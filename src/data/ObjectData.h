#pragma once

#include <string>

#include "engine/core/Fields.h"

// Base of every data record. Reflect lists the JSON fields in declaration order, base first;
// that order is the order they are written in.
class ObjectData {
public:
    static constexpr const char* ClassName = "ObjectData";

    virtual ~ObjectData() = default;

    int index = 0;
    std::string sName;
    std::string sTypeName;

    virtual void Reflect(engine::Fields& f) {
        f("index", index);
        f("sName", sName);
        f("sTypeName", sTypeName);
    }
};

// Not used by any table; it names no class in sTypeName.
class SpriteData : public ObjectData {
public:
    static constexpr const char* ClassName = "SpriteData";
};
