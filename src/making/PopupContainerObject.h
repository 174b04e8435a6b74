#pragma once

#include <memory>
#include <string>

#include "data/ContainerData.h"
#include "objects/ObjectBase.h"

// Names the container kind a craft-popup container template shows.
class PopupContainerObject : public ObjectBase {
public:
    std::string containerData_sName;
    std::shared_ptr<ContainerData> containerData;

    void Reflect(engine::Fields& f) override { f("containerData_sName", containerData_sName); }

protected:
    void Start() override;
};
