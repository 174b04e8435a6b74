#pragma once

#include "engine/core/Behaviour.h"

// The loading scene's one job: prepare the user level and move on to the map.
class LoadingScene : public engine::Behaviour {
public:
    bool loadScene = false;
    void ChangeScene();

protected:
    void OnEnable() override;
    void Start() override;
};
