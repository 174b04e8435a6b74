#pragma once

#include "engine/core/RuntimeOptions.h"

namespace engine {

class AudioSystem {
public:
    explicit AudioSystem(const RuntimeOptions& options);
    ~AudioSystem();
};

}  // namespace engine
