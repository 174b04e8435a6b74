#pragma once


namespace engine {

class UISystem {
public:
    UISystem();
    ~UISystem();
    void ProcessPointer();
    void Render();
};

}  // namespace engine
