// The web-view plugin on WebKitGTK 4.1: a borderless window laid over the game window, the
// page's messages through a script message handler, and the bundled portal page served from
// the assets under the icecream-portal scheme.
//
// The view trusts only the page it was asked to load: its main frame stays on that page's
// origin, nothing is downloaded, nothing is kept on disk (an ephemeral context), and only
// the main frame can post messages. The message handler lives in a script world of its own,
// which only a bridge script in the main frame sees; the page posts through the same
// window.webkit.messageHandlers.kelvano as ever, which exists in the main frame alone.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/services/WebOrigin.h"
#include "engine/webview/WebViewPlugin.h"

namespace {

constexpr const char* kScheme = "icecream-portal";
constexpr const char* kHandler = "kelvano";
constexpr const char* kBridgeWorld = "icecream-bridge";

// In the main frame's page world: the page's handler, which hands the text to the bridge.
constexpr const char* kPageSide = R"js(
(() => {
  const post = (text) => document.dispatchEvent(new CustomEvent("icecream-bridge", {detail: text}));
  const handlers = Object.freeze({kelvano: Object.freeze({postMessage: post})});
  const webkit = window.webkit || {};
  try {
    Object.defineProperty(webkit, "messageHandlers", {value: handlers});
    if (!window.webkit) Object.defineProperty(window, "webkit", {value: webkit});
  } catch (e) {}
})();
)js";

// In the main frame's bridge world: the only script that reaches the game's handler. On its
// way to the game a text is cut at a NUL, so a text with one goes as a mark of it instead.
constexpr const char* kBridgeSide = R"js(
document.addEventListener("icecream-bridge", (event) => {
  const text = event.detail;
  const nul = typeof text === "string" && text.includes("\0");
  window.webkit.messageHandlers.kelvano.postMessage(nul ? {nul: true} : text);
}, true);
)js";

struct View {
    IcecreamWebViewEvents events;
    GtkWidget* window = nullptr;
    WebKitWebView* web = nullptr;
    std::optional<engine::WebOrigin> origin;  // of the page it was asked to load
};

bool FromThePortal(const View& view, const char* uri) {
    return uri && view.origin && engine::OriginOf(uri) == view.origin;
}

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
    if (!FromThePortal(*view, webkit_web_view_get_uri(view->web))) {
        view->events.refused(view->events.user, "a page message from another origin");
        return;
    }
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (jsc_value_is_object(value) && jsc_value_object_has_property(value, "nul")) {
        view->events.refused(view->events.user, "a page message with a NUL character");
        return;
    }
    if (!jsc_value_is_string(value)) {
        view->events.message(view->events.user, "", 0);  // not text: the engine refuses it
        return;
    }
    // With its length: should a NUL come this far, the engine must see it and refuse.
    GBytes* bytes = jsc_value_to_string_as_bytes(value);
    gsize length = 0;
    const auto* text = static_cast<const char*>(g_bytes_get_data(bytes, &length));
    view->events.message(view->events.user, text ? text : "", text ? length : 0);
    g_bytes_unref(bytes);
}

bool IsAttachment(WebKitURIResponse* response) {
    SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
    char* disposition = nullptr;
    if (!headers || !soup_message_headers_get_content_disposition(headers, &disposition, nullptr))
        return false;
    const bool attachment = g_ascii_strcasecmp(disposition, "attachment") == 0;
    g_free(disposition);
    return attachment;
}

// The main frame stays on the portal's origin; new windows and downloads never happen.
// Frames inside the page may load what they like: they cannot speak to the game.
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer data) {
    auto* view = static_cast<View*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        view->events.refused(view->events.user, "a new window");
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* response_decision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(response_decision);
    if (IsAttachment(response) ||
        !webkit_response_policy_decision_is_mime_type_supported(response_decision)) {
        view->events.refused(view->events.user, "a download");
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (webkit_response_policy_decision_is_main_frame_main_resource(response_decision) &&
        !FromThePortal(*view, webkit_uri_response_get_uri(response))) {
        view->events.refused(view->events.user, "a navigation away from the portal");
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    webkit_policy_decision_use(decision);
    return TRUE;
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
    auto* view = static_cast<View*>(data);
    // A load the view itself refused is no network failure: the portal's page stays.
    if (error && g_error_matches(error, WEBKIT_POLICY_ERROR,
                                 WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
        return FALSE;
    view->events.load_failed(view->events.user, error ? error->message : "load failed");
    return FALSE;
}

// A floor under the response policy: whatever starts a download, it is cancelled at once.
void OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
    webkit_download_cancel(download);
}

// One context for every view, ephemeral: no disk cache, cookies or storage outlive the run,
// so neither the page address (with its token) nor anything a page keeps is written down.
WebKitWebContext* Context() {
    static WebKitWebContext* const context = [] {
        WebKitWebContext* c = webkit_web_context_new_ephemeral();
        webkit_web_context_register_uri_scheme(c, kScheme, ServeBundle, nullptr, nullptr);
        webkit_security_manager_register_uri_scheme_as_secure(
            webkit_web_context_get_security_manager(c), kScheme);
        g_signal_connect(c, "download-started", G_CALLBACK(OnDownloadStarted), nullptr);
        return c;
    }();
    return context;
}

int OpenDisplay() {
    // WebKit's DMA-BUF renderer paints nothing without a GPU (Xvfb, virtual machines); the
    // shared-memory one works everywhere and is plenty for the portal's pages.
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    if (!gtk_init_check(nullptr, nullptr)) return 0;
    Context();
    return 1;
}

void* Create(const IcecreamWebViewEvents* events, int transparent, unsigned long parentWindow,
             const char* bundleDir) {
    auto* view = new View{*events, nullptr, nullptr, std::nullopt};
    BundleDir = bundleDir ? bundleDir : "";
    view->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(view->window);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_window_set_keep_above(window, TRUE);
    gtk_window_set_title(window, "Kelvano");
    if (transparent) {
        GdkScreen* screen = gtk_widget_get_screen(view->window);
        if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen))
            gtk_widget_set_visual(view->window, rgba);
        gtk_widget_set_app_paintable(view->window, TRUE);
    }
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    g_signal_connect(content, "script-message-received::kelvano", G_CALLBACK(OnScriptMessage),
                     view);
    webkit_user_content_manager_register_script_message_handler_in_world(content, kHandler,
                                                                         kBridgeWorld);
    for (const auto& [source, world] : {std::pair{kPageSide, static_cast<const char*>(nullptr)},
                                        std::pair{kBridgeSide, kBridgeWorld}}) {
        WebKitUserScript* script =
            world ? webkit_user_script_new_for_world(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                                                     world, nullptr, nullptr)
                  : webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr,
                                           nullptr);
        webkit_user_content_manager_add_script(content, script);
        webkit_user_script_unref(script);
    }
    view->web = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", Context(),
                                             "user-content-manager", content, nullptr));
    g_object_unref(content);
    g_signal_connect(view->web, "decide-policy", G_CALLBACK(OnDecidePolicy), view);
    if (transparent) {
        const GdkRGBA clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(view->web, &clear);
    }
    g_signal_connect(view->web, "load-failed", G_CALLBACK(OnLoadFailed), view);
    gtk_container_add(GTK_CONTAINER(view->window), GTK_WIDGET(view->web));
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

// The address given here is the portal's: its origin is the only one the view trusts.
void Load(void* handle, const char* url) {
    auto* view = static_cast<View*>(handle);
    view->origin = engine::OriginOf(url);
    webkit_web_view_load_uri(view->web, url);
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
