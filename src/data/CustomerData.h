#pragma once

#include "data/ObjectData.h"

// A customer record; the customer's behaviour comes from its object template.
class CustomerData : public ObjectData {
public:
    static constexpr const char* ClassName = "CustomerData";
    CustomerData() { sTypeName = ClassName; }
};
