#pragma once

// The phase of a touch; None when there is no such touch.
enum class InputType { None = -1, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// The screen state passed to a UI controller.
enum class UIState { Disable = 0, None = 1, Intro = 2, Setting = 3, Popup = 5 };
