#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/ObjectData.h"

// One entry of the integrated data file: its property name, the built-in path of its source
// file, the table it is filed into and how its record is read.
struct IntegratedEntry {
    enum class Kind { Flavour, Container, Customer, Stage };

    const char* property;
    const char* source;
    Kind kind;
    // Null when the record's sTypeName names another class.
    std::shared_ptr<ObjectData> (*load)(const nlohmann::json&);
};

// The 24 entries, in file order.
const std::vector<IntegratedEntry>& IntegratedEntries();
