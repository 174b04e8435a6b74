#pragma once

namespace engine {

// Unity's RuntimePlatform codes for the players the game knows about.
enum class RuntimePlatform {
    OSXPlayer = 1,
    WindowsPlayer = 2,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
};

}  // namespace engine
