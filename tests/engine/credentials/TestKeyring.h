#pragma once

#include <libsecret/secret.h>

#include <stdexcept>
#include <string>

// Direct access to the test session's keyring (tests/with-keyring.sh), to set up states the
// store must cope with and to look behind its back.
namespace test_keyring {

inline std::string Consume(GError* error) {
    std::string message = error ? error->message : "no reason given";
    if (error) g_error_free(error);
    return message;
}

inline SecretService* Service() {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) throw std::runtime_error("no Secret Service: " + Consume(error));
    return service;
}

inline SecretCollection* DefaultCollection(SecretService* service) {
    GError* error = nullptr;
    SecretCollection* collection = secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    if (!collection) throw std::runtime_error("no default collection: " + Consume(error));
    return collection;
}

inline void LockDefaultCollection() {
    SecretService* service = Service();
    SecretCollection* collection = DefaultCollection(service);
    GList* objects = g_list_append(nullptr, collection);
    GError* error = nullptr;
    const int locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error);
    g_list_free(objects);
    g_object_unref(collection);
    g_object_unref(service);
    if (locked != 1) throw std::runtime_error("cannot lock: " + Consume(error));
}

// libsecret's own unlock needs a person at a prompt; gnome-keyring also takes the password
// directly, sent over a "plain" session (the test bus is private).
inline void UnlockDefaultCollection(const std::string& password) {
    SecretService* service = Service();
    SecretCollection* collection = DefaultCollection(service);
    GDBusConnection* bus = g_dbus_proxy_get_connection(G_DBUS_PROXY(service));
    GError* error = nullptr;
    GVariant* opened = g_dbus_connection_call_sync(
        bus, "org.freedesktop.secrets", "/org/freedesktop/secrets",
        "org.freedesktop.Secret.Service", "OpenSession",
        g_variant_new("(sv)", "plain", g_variant_new_string("")), G_VARIANT_TYPE("(vo)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (!opened) throw std::runtime_error("cannot open a session: " + Consume(error));
    GVariant* algorithmOutput = nullptr;
    const char* session = nullptr;
    g_variant_get(opened, "(v&o)", &algorithmOutput, &session);
    GVariant* secret = g_variant_new(
        "(o@ay@ays)", session, g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password.data(), password.size(), 1),
        "text/plain");
    GVariant* unlocked = g_dbus_connection_call_sync(
        bus, "org.freedesktop.secrets", "/org/freedesktop/secrets",
        "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
        g_variant_new("(o@(oayays))", g_dbus_proxy_get_object_path(G_DBUS_PROXY(collection)),
                      secret),
        nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    GVariant* closed = g_dbus_connection_call_sync(
        bus, "org.freedesktop.secrets", session, "org.freedesktop.Secret.Session", "Close",
        nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (closed) g_variant_unref(closed);
    g_variant_unref(algorithmOutput);
    g_variant_unref(opened);
    g_object_unref(collection);
    g_object_unref(service);
    if (!unlocked) throw std::runtime_error("cannot unlock: " + Consume(error));
    g_variant_unref(unlocked);
}

// How many items, in any collection, carry these attributes.
inline int CountItems(const std::string& application, const std::string& key) {
    SecretService* service = Service();
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("application"),
                        const_cast<char*>(application.c_str()));
    g_hash_table_insert(attributes, const_cast<char*>("key"), const_cast<char*>(key.c_str()));
    GError* error = nullptr;
    GList* items = secret_service_search_sync(service, nullptr, attributes, SECRET_SEARCH_ALL,
                                              nullptr, &error);
    g_hash_table_unref(attributes);
    g_object_unref(service);
    if (error) throw std::runtime_error("cannot search: " + Consume(error));
    const int count = static_cast<int>(g_list_length(items));
    g_list_free_full(items, g_object_unref);
    return count;
}

}  // namespace test_keyring
