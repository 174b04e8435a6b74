#pragma once

// Small enumerations shared by several subsystems.

enum class CustomerTheme : int { Nomal = 0 };

// Flavour indices: the key of the flavour table and the position in the flavour sheets.
enum class IceCreamIndex : int {
    Straw = 0,
    Mango = 1,
    Mint = 2,
    Choco = 3,
    GreenTea = 4,
    Sherbet = 5,
    Vanilla = 6,
    Cheese = 7,
    Cherry = 8,
    Jew = 9,
    Spicy = 10,
    Rainbow = 11,
};

// The phase of a touch.
enum class InputType : int {
    None = -1,
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4
};

// The state a UI controller is opened in. 4 is not used.
enum class UIState : int { Disable = 0, None = 1, Intro = 2, Setting = 3, Popup = 5 };
