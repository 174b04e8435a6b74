#pragma once

// The C interface between the credential store and its keyring plugin, a shared library on
// libsecret that the store opens the first time it is used, so runs that never log in never
// load libsecret, GIO or D-Bus code.

#include <stddef.h>

extern "C" {

#define ICECREAM_KEYRING_ABI 1

enum IcecreamKeyringStatus {
    ICECREAM_KEYRING_OK = 0,
    ICECREAM_KEYRING_NOT_FOUND = 1,
    ICECREAM_KEYRING_UNAVAILABLE = 2,
};

// What a problem is: a state of the keyring (locked, no default collection), an error, or a
// desktop without a Secret Service at all.
enum IcecreamKeyringFault {
    ICECREAM_KEYRING_STATE = 0,
    ICECREAM_KEYRING_FAULT = 1,
    ICECREAM_KEYRING_ABSENT = 2,
};

struct IcecreamKeyringReport {
    void* user;
    // Why a call is unavailable, never holding the secret; `fault` is an IcecreamKeyringFault.
    void (*problem)(void* user, int fault, const char* text);
    // The secret a find came upon; the text lives only during the call.
    void (*found)(void* user, const char* secret, size_t length);
};

// Items live in the default collection under the attributes "application" and "key". All
// texts are UTF-8, checked by the caller. Each call returns an IcecreamKeyringStatus.
struct IcecreamKeyringPlugin {
    int abi;
    int (*store)(const IcecreamKeyringReport* report, const char* application, const char* key,
                 const char* label, const char* secret);
    int (*find)(const IcecreamKeyringReport* report, const char* application, const char* key);
    int (*clear)(const IcecreamKeyringReport* report, const char* application, const char* key);
};

typedef const IcecreamKeyringPlugin* (*IcecreamKeyringEntry)(void);
#define ICECREAM_KEYRING_ENTRY "icecream_keyring_plugin"
}
