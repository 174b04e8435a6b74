// The web view in a page: an iframe over the canvas. The bundled portal page is served beside
// the game (portal/, the icecream-portal://bundle/ of the desktop) and talks to the game
// through `kelvanoHost` on this page; any portal page may also post its messages to this
// page, which takes them only from the frame's own window and the origin it loaded.
#include <SDL.h>
#include <emscripten.h>

#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/webview/WebViewPlugin.h"

namespace {

struct View {
    IcecreamWebViewEvents events;
    int id;
};

// clang-format off
EM_JS(int, FrameCreate, (int transparent, void* view), {
    if (!Module.icecreamFrames) {
        Module.icecreamFrames = {next : 1, all : {}};
        // Canvas pixels to the page's: the canvas is drawn scaled to fit the window.
        Module.icecreamFrames.placeNow = function(entry) {
            const canvas = Module.canvas;
            const box = canvas.getBoundingClientRect();
            const scale = canvas.width > 0 ? box.width / canvas.width : 1;
            const style = entry.frame.style;
            style.left = (box.left + entry.place[0] * scale) + "px";
            style.top = (box.top + entry.place[1] * scale) + "px";
            style.width = Math.max(0, entry.place[2] * scale) + "px";
            style.height = Math.max(0, entry.place[3] * scale) + "px";
        };
    }
    const frames = Module.icecreamFrames;
    const id = frames.next++;
    const frame = document.createElement("iframe");
    frame.style.cssText = "position:fixed;border:0;display:none;z-index:10;" +
                          (transparent ? "background:transparent;" : "background:#fff;");
    frame.allowTransparency = true;
    frame.setAttribute("sandbox", "allow-scripts allow-same-origin allow-forms");
    document.body.appendChild(frame);
    const deliver = function(text) {
        const length = lengthBytesUTF8(text) + 1;
        const buffer = _malloc(length);
        stringToUTF8(text, buffer, length);
        Module.ccall("icecream_frame_message", null, [ "number", "number" ], [ view, buffer ]);
        _free(buffer);
    };
    const entry = {frame : frame, origin : null, place : null, deliver : deliver};
    entry.onMessage = function(event) {
        if (event.source !== frame.contentWindow || event.origin !== entry.origin) return;
        if (typeof event.data === "string") deliver(event.data);
    };
    window.addEventListener("message", entry.onMessage);
    entry.onResize = function() { if (entry.place) frames.placeNow(entry); };
    window.addEventListener("resize", entry.onResize);
    frames.all[id] = entry;
    // The bundled page finds its host on its parent, which only a page of this origin can.
    window.kelvanoHost = {postMessage : function(text) { deliver(String(text)); }};
    return id;
});

EM_JS(void, FrameDestroy, (int id), {
    const entry = Module.icecreamFrames.all[id];
    if (!entry) return;
    window.removeEventListener("message", entry.onMessage);
    window.removeEventListener("resize", entry.onResize);
    entry.frame.remove();
    delete Module.icecreamFrames.all[id];
});

EM_JS(void, FrameLoad, (int id, const char* address), {
    const entry = Module.icecreamFrames.all[id];
    let url = UTF8ToString(address);
    const bundle = "icecream-portal://bundle";
    let resolved = new URL(url.startsWith(bundle) ? "portal" + url.substring(bundle.length) : url,
                           document.baseURI);
    // As on the desktop, a bundled page is named without its ".html".
    if (url.startsWith(bundle) && !/[.][A-Za-z0-9]+$/.test(resolved.pathname))
        resolved.pathname += ".html";
    if (resolved.protocol !== "https:" && resolved.protocol !== "http:") return;
    entry.origin = resolved.origin;
    entry.frame.src = resolved.href;
});

EM_JS(void, FramePlace, (int id, int x, int y, int width, int height), {
    const entry = Module.icecreamFrames.all[id];
    entry.place = [ x, y, width, height ];
    Module.icecreamFrames.placeNow(entry);
});

EM_JS(void, FrameShow, (int id, int visible), {
    Module.icecreamFrames.all[id].frame.style.display = visible ? "block" : "none";
});

EM_JS(int, FrameVisible, (int id), {
    return Module.icecreamFrames.all[id].frame.style.display === "none" ? 0 : 1;
});

// The page's own script runs in it when it is of this origin; a page of another origin gets
// the script as a message, to run if it will.
EM_JS(void, FrameEvaluate, (int id, const char* script), {
    const entry = Module.icecreamFrames.all[id];
    const text = UTF8ToString(script);
    const target = entry.frame.contentWindow;
    if (!target || !entry.origin) return;
    try {
        target.eval(text);
    } catch (error) {
        if (error && error.name === "SecurityError") target.postMessage(text, entry.origin);
        else console.error("web view: the page's script failed: " + error);
    }
});
// clang-format on

int OpenDisplay() { return 1; }

void* Create(const IcecreamWebViewEvents* events, int transparent, unsigned long, const char*) {
    auto* view = new View{*events, 0};
    view->id = FrameCreate(transparent, view);
    return view;
}

void Destroy(void* handle) {
    auto* view = static_cast<View*>(handle);
    FrameDestroy(view->id);
    delete view;
}

void Load(void* handle, const char* url) { FrameLoad(static_cast<View*>(handle)->id, url); }

// The engine places views in screen pixels, from the game window's position; the frame is
// placed over the canvas, wherever the page has it.
void Place(void* handle, int x, int y, int width, int height) {
    int windowX = 0, windowY = 0;
    if (engine::Runtime::Exists())
        if (SDL_Window* window = engine::Runtime::Current().render().window())
            SDL_GetWindowPosition(window, &windowX, &windowY);
    FramePlace(static_cast<View*>(handle)->id, x - windowX, y - windowY, width, height);
}

void Show(void* handle, int visible) { FrameShow(static_cast<View*>(handle)->id, visible); }

int Visible(void* handle) { return FrameVisible(static_cast<View*>(handle)->id); }

void Evaluate(void* handle, const char* script) {
    FrameEvaluate(static_cast<View*>(handle)->id, script);
}

// The page's events come in on their own; nothing to pump.
void Pump() {}

constexpr IcecreamWebViewPlugin kFrameWebView{ICECREAM_WEBVIEW_ABI, OpenDisplay, Create, Destroy,
                                              Load, Place, Show, Visible, Evaluate, Pump};

}  // namespace

extern "C" const IcecreamWebViewPlugin* icecream_webview_plugin(void) { return &kFrameWebView; }

extern "C" EMSCRIPTEN_KEEPALIVE void icecream_frame_message(void* handle, const char* text) {
    const auto* view = static_cast<View*>(handle);
    view->events.message(view->events.user, text, std::strlen(text));
}
