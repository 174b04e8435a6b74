#include <cstdio>

#include "engine/core/Version.h"

int main() {
    std::printf("%s\n", engine::kEngineName);
    return 0;
}
