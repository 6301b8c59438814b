#pragma once
// The process's own memory figures, as the kernel keeps them in /proc/self/status.
#include <fstream>
#include <string>

namespace bench {

// A field such as "VmRSS:" or "VmHWM:" in bytes; 0 when it is missing.
inline double StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == field) {
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

} // namespace bench
