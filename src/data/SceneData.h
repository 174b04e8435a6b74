#pragma once

#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "data/ObjectData.h"

// A stage: the flavours it offers and its customers.
class SceneData : public ObjectData {
public:
    static constexpr const char* ClassName = "SceneData";

    // Flavour indices; their order gives the stage's flavour keys 0, 1, 2, ...
    std::vector<int> iceCreamIndexList;
    // Positions in the customer manager's customer templates, in line-up order.
    std::vector<int> customerIndexList;
    CustomerTheme customerTheme = CustomerTheme::Nomal;

    SceneData() { sTypeName = ClassName; }

    void Reflect(engine::Fields& f) override {
        ObjectData::Reflect(f);
        f("iceCreamIndexList", iceCreamIndexList);
        f("customerIndexList", customerIndexList);
        f("customerTheme", customerTheme);
    }

protected:
    SceneData(const char* className, const char* stageName, std::vector<int> flavours,
              std::vector<int> customers)
        : iceCreamIndexList(std::move(flavours)), customerIndexList(std::move(customers)) {
        sTypeName = className;
        sName = stageName;
    }
};

// Each stage keeps the previous stage's flavours and swaps one more plain flavour for a
// special one.
class Stage1Data : public SceneData {
public:
    static constexpr const char* ClassName = "Stage1Data";
    Stage1Data() : SceneData(ClassName, "Stage1", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3}) {}
};

class Stage2Data : public SceneData {
public:
    static constexpr const char* ClassName = "Stage2Data";
    Stage2Data() : SceneData(ClassName, "Stage2", {0, 1, 2, 3, 8, 5, 6, 7}, {0, 1, 2, 3}) {}
};

class Stage3Data : public SceneData {
public:
    static constexpr const char* ClassName = "Stage3Data";
    Stage3Data() : SceneData(ClassName, "Stage3", {0, 1, 2, 3, 8, 9, 6, 7}, {0, 1, 2, 3, 4}) {}
};

class Stage4Data : public SceneData {
public:
    static constexpr const char* ClassName = "Stage4Data";
    Stage4Data() : SceneData(ClassName, "Stage4", {0, 1, 2, 3, 8, 9, 10, 7}, {0, 1, 2, 3, 4}) {}
};

class Stage5Data : public SceneData {
public:
    static constexpr const char* ClassName = "Stage5Data";
    Stage5Data() : SceneData(ClassName, "Stage5", {0, 1, 2, 3, 8, 9, 10, 11}, {0, 1, 2, 3, 4}) {}
};
