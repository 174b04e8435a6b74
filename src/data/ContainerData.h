/*
 * Container record classes that add no fields to ObjectData and differ only in the class name they
 * carry.
 */
#pragma once

#include "data/ObjectData.h"

// A container kind; the game names them "Corn" (the cone), "Cup" and "Pint".
class ContainerData : public ObjectData {
public:
    static constexpr const char* ClassName = "ContainerData";
    // Runs before a derived constructor, which then overwrites sTypeName: a Cup_ContainerData ends
    // up with its own name, not this one.
    ContainerData() { sTypeName = ClassName; }
};

#define ICECREAM_CONTAINER_CLASS(Name)                  \
    class Name : public ContainerData {                 \
    public:                                             \
        static constexpr const char* ClassName = #Name; \
        Name() { sTypeName = ClassName; }               \
    }

ICECREAM_CONTAINER_CLASS(Con_ContainerData);
ICECREAM_CONTAINER_CLASS(Corn_ContainerData);
ICECREAM_CONTAINER_CLASS(Cup_ContainerData);
ICECREAM_CONTAINER_CLASS(Pint_ContainerData);

#undef ICECREAM_CONTAINER_CLASS
