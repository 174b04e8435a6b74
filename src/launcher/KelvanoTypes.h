#pragma once

#include <string>
#include <string_view>
#include <vector>

// The portal's enumerations and the records exchanged with its page.

enum class Kelvano_State {
    NONE,
    INIT,
    NEED_LOGIN,
    PASS_LOGIN,
    BANNER,
    MAIN,
    HIDE,
    CHAT_LEFT,
    CHAT_RIGHT,
    CHAT_CUSTOM
};

enum class Kelvano_Shorcut {
    PAGE_HOME,
    PAGE_NOTICE,
    PAGE_CHAT,
    PAGE_OVERLAY_CHAT,
    SCREENSHOT_SEND
};

enum class Kelvano_ScreenMode { NONE, CHAT_LEFT, CHAT_RIGHT };

struct Kelvano_Option {
    static constexpr int NONE_OPTION = 0;
    static constexpr int ENABLE_CHAT = 1;
    static constexpr int ORIENTATION_MODE = 2;
    static constexpr int BROWSER_TYPE_PREFIX = 4;
    static constexpr int BROWSER_TYPE_SUFFIX = 8;
    static constexpr int USE_CUSTOM_OVERLAY = 16;
    static constexpr int FULL_OPTION = 2147483647;
};

enum class Auth_Type { QV, NV, GG, KK, IG, FB, AP, GE };

// One message from the page: {"key": ..., "value": ...}.
struct MessageJson {
    std::string key;
    std::string value;
};

struct ArrayJson {
    std::vector<int> array;
};

struct oAuthResJson {
    int rs = 0;
    std::string type;
    std::string token;
};

// The state a "state" message names; texts outside the table are NONE.
Kelvano_State StateFromText(std::string_view text);
// The member's name, as the log lines show it.
const char* StateName(Kelvano_State state);
