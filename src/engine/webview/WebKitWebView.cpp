// The web-view plugin on WebKitGTK 4.1: a borderless window laid over the game window, the
// page's messages through a script message handler, and the bundled portal page served from
// the assets under the icecream-portal scheme.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/webview/WebViewPlugin.h"

namespace {

constexpr const char* kScheme = "icecream-portal";
// The signal name in Create spells this word out again; change both together, or page messages
// reach no callback.
constexpr const char* kHandler = "kelvano";

// The state behind the engine's opaque handle. It is also the user data of the signal callbacks,
// so it has to outlive the widgets. The window contains the web view.
struct View {
    IcecreamWebViewEvents events;
    GtkWidget* window = nullptr;
    WebKitWebView* web = nullptr;
};

// Process-wide, because ServeBundle is registered without user data; BundleFile reads it anew for
// each request.
std::string BundleDir;  // set by the first create

// The match is case-sensitive, so "a.PNG" falls through to the generic type.
const char* MimeOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".html") return "text/html";
    if (ext == ".css") return "text/css";
    if (ext == ".js") return "text/javascript";
    if (ext == ".json") return "application/json";
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".png") return "image/png";
    return "application/octet-stream";
}

// The file a bundle address names, or an empty path when it names none inside the bundle.
std::filesystem::path BundleFile(const char* uriPath) {
    namespace fs = std::filesystem;
    // Dropping the leading slash matters: joining root with an absolute path would discard root.
    // "/sdk3/index" becomes "sdk3/index".
    fs::path relative = fs::path(uriPath ? uriPath : "").relative_path();
    if (relative.empty()) return {};
    if (!relative.has_extension()) relative += ".html";  // "/sdk3/index" is the page
    std::error_code ec;
    const fs::path root = fs::canonical(BundleDir, ec);
    if (ec) return {};
    // Resolves ".." and symbolic links before the comparison below. The weak form accepts a path
    // that does not exist, which the regular-file test then turns down.
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec) return {};
    // Compares whole path components, and the file lies under root only if root is used up. With
    // root /app/web, the file /app/web2/a.html stops at "web" against "web2" and is refused,
    // though a plain string prefix would match.
    const auto [rootEnd, fileIt] =
        std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end() || !fs::is_regular_file(file, ec)) return {};
    return file;
}

// WebKit calls this for each address of the bundle scheme. Both ways out must finish the request,
// or the page would go on waiting for it.
void ServeBundle(WebKitURISchemeRequest* request, gpointer) {
    const std::filesystem::path file = BundleFile(webkit_uri_scheme_request_get_path(request));
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not in the bundle");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    std::ostringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    // WebKit reads the stream after this function has returned, so the stream gets its own copy of
    // the bytes and frees it with g_free.
    GInputStream* stream = g_memory_input_stream_new_from_data(
        g_memdup2(bytes.data(), bytes.size()), static_cast<gssize>(bytes.size()), g_free);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(bytes.size()),
                                     MimeOf(file));
    // Drops only the local reference; the request holds its own.
    g_object_unref(stream);
}

void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* view = static_cast<View*>(data);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (!jsc_value_is_string(value)) {
        view->events.message(view->events.user, "", 0);  // not text: the engine refuses it
        return;
    }
    // The engine borrows the text for the length of the callback and must copy what it keeps. The
    // length counts UTF-8 bytes, not characters.
    gchar* text = jsc_value_to_string(value);
    view->events.message(view->events.user, text, strlen(text));
    g_free(text);
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
    auto* view = static_cast<View*>(data);
    view->events.load_failed(view->events.user, error ? error->message : "load failed");
    // FALSE lets WebKit carry on with its own handling of the failure.
    return FALSE;
}

// May be called repeatedly. The environment variable has to be set before WebKit starts, and a
// value already present is left alone.
int OpenDisplay() {
    // WebKit's DMA-BUF renderer paints nothing without a GPU (Xvfb, virtual machines); the
    // shared-memory one works everywhere and is plenty for the portal's pages.
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    if (!gtk_init_check(nullptr, nullptr)) return 0;
    // A context accepts a scheme only once, and the views all share the default context.
    static bool schemeRegistered = false;
    if (!schemeRegistered) {
        WebKitWebContext* context = webkit_web_context_get_default();
        webkit_web_context_register_uri_scheme(context, kScheme, ServeBundle, nullptr, nullptr);
        // Keeps WebKit from treating bundle resources as mixed content inside an https page.
        webkit_security_manager_register_uri_scheme_as_secure(
            webkit_web_context_get_security_manager(context), kScheme);
        schemeRegistered = true;
    }
    return 1;
}

void* Create(const IcecreamWebViewEvents* events, int transparent, unsigned long parentWindow,
             const char* bundleDir) {
    // The callback table is copied, so the caller's struct may go away, but what its user pointer
    // refers to must outlive the view.
    auto* view = new View{*events};
    BundleDir = bundleDir ? bundleDir : "";
    view->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(view->window);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_window_set_keep_above(window, TRUE);
    gtk_window_set_title(window, "Kelvano");
    if (transparent) {
        // The visual must be chosen before the window is realized. Without an RGBA visual the
        // window keeps its default one.
        GdkScreen* screen = gtk_widget_get_screen(view->window);
        if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen))
            gtk_widget_set_visual(view->window, rgba);
        gtk_widget_set_app_paintable(view->window, TRUE);
    }
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // Connected before the handler is registered, so no early message is missed.
    g_signal_connect(content, "script-message-received::kelvano", G_CALLBACK(OnScriptMessage),
                     view);
    webkit_user_content_manager_register_script_message_handler(content, kHandler);
    view->web = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(content));
    g_object_unref(content);
    // Window and web view each paint a background, so both have to be cleared.
    if (transparent) {
        const GdkRGBA clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(view->web, &clear);
    }
    g_signal_connect(view->web, "load-failed", G_CALLBACK(OnLoadFailed), view);
    gtk_container_add(GTK_CONTAINER(view->window), GTK_WIDGET(view->web));
    // Creates the native window without showing it; the transient hint below needs one.
    gtk_widget_realize(view->window);
    GdkDisplay* display = gtk_widget_get_display(view->window);
    if (parentWindow != 0 && GDK_IS_X11_DISPLAY(display)) {
        // Stacked with the game window by the window manager, so it stays over it.
        if (GdkWindow* parent = gdk_x11_window_foreign_new_for_display(display, parentWindow)) {
            gdk_window_set_transient_for(gtk_widget_get_window(view->window), parent);
            g_object_unref(parent);
        }
    }
    return view;
}

// The window goes first and takes the web view with it; the View follows because the callbacks
// point at it. The handle is invalid afterwards.
void Destroy(void* handle) {
    auto* view = static_cast<View*>(handle);
    gtk_widget_destroy(view->window);
    delete view;
}

void Load(void* handle, const char* url) {
    webkit_web_view_load_uri(static_cast<View*>(handle)->web, url);
}

void Place(void* handle, int x, int y, int width, int height) {
    auto* view = static_cast<View*>(handle);
    gtk_window_move(GTK_WINDOW(view->window), x, y);
    // GTK rejects sizes below one, so 640 by 0 becomes 640 by 1.
    gtk_window_resize(GTK_WINDOW(view->window), width > 0 ? width : 1, height > 0 ? height : 1);
}

// Create leaves the web view itself unshown too, hence show_all and not just the window.
void Show(void* handle, int visible) {
    auto* view = static_cast<View*>(handle);
    if (visible)
        gtk_widget_show_all(view->window);
    else
        gtk_widget_hide(view->window);
}

int Visible(void* handle) { return gtk_widget_get_visible(static_cast<View*>(handle)->window); }

// Fire and forget: -1 means the script is null-terminated, and with no callback its result and
// errors are dropped.
void Evaluate(void* handle, const char* script) {
    webkit_web_view_evaluate_javascript(static_cast<View*>(handle)->web, script, -1, nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
}

// Page messages and scheme requests are dispatched from here. The loop stops early once nothing is
// ready, and what exceeds the bound waits for the next call.
void Pump() {
    // Bounded, so a busy page start can never hold the frame for long.
    for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

// Filled by position, so the order must follow the struct. Load and Evaluate share a signature, so
// swapping them would still compile.
const IcecreamWebViewPlugin kPlugin{
    ICECREAM_WEBVIEW_ABI, OpenDisplay, Create, Destroy, Load, Place, Show, Visible, Evaluate, Pump};

}  // namespace

// C linkage and default visibility let the engine find this by the name in ICECREAM_WEBVIEW_ENTRY.
// The table is static and must not be freed.
extern "C" __attribute__((visibility("default"))) const IcecreamWebViewPlugin*
icecream_webview_plugin(void) {
    return &kPlugin;
}
