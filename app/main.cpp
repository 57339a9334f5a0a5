#include "engine/core/Log.h"

int main(int argc, char** argv) {
    engine::Log::Info("Isleborn starting");
    return 0;
}
