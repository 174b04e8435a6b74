#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/ObjectData.h"

// Records as JSON. Reading fills the fields found in the object and leaves the others at
// their constructor values; properties that name no field are ignored. A field of the wrong
// shape throws std::runtime_error naming the field.
void ReadRecord(const nlohmann::json& source, ObjectData& record);

// Compact JSON with the fields in declaration order, base class first.
std::string WriteRecord(ObjectData& record);
