#pragma once

// The C interface between the engine and its web-view plugin, a shared library that the
// engine opens the first time a web view is asked for, so runs without one never load GTK
// or WebKit.

#include <stddef.h>

extern "C" {

#define ICECREAM_WEBVIEW_ABI 2

struct IcecreamWebViewEvents {
    void* user;
    // A message the page posted to window.webkit.messageHandlers.kelvano.
    void (*message)(void* user, const char* text, size_t length);
    // A page failed to load; the text says why (never the address).
    void (*load_failed)(void* user, const char* reason);
    // The view refused what a page tried (a message from elsewhere, a navigation away, a
    // new window, a download); the text says what, never the page's text or an address.
    void (*refused)(void* user, const char* what);
};

struct IcecreamWebViewPlugin {
    int abi;
    // Connects to the display; false when there is none.
    int (*open_display)(void);
    // A hidden view; `parent_window` is the game's X11 window (0 when unknown), `bundle_dir`
    // the folder that icecream-portal://bundle/ serves.
    void* (*create)(const IcecreamWebViewEvents* events, int transparent,
                    unsigned long parent_window, const char* bundle_dir);
    void (*destroy)(void* view);
    // Loads the portal's page; the view then trusts that address's origin alone.
    void (*load)(void* view, const char* url);
    // Screen pixels of the view's window.
    void (*place)(void* view, int x, int y, int width, int height);
    void (*show)(void* view, int visible);
    int (*visible)(void* view);
    void (*evaluate)(void* view, const char* script);
    // Runs what is pending in the GTK main context, without waiting.
    void (*pump)(void);
};

typedef const IcecreamWebViewPlugin* (*IcecreamWebViewEntry)(void);
#define ICECREAM_WEBVIEW_ENTRY "icecream_webview_plugin"
}
