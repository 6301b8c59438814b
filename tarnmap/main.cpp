// tarnmap: check, render and convert region maps from the command line (tarnmap --help).
#include "platform/ole/ClassRegistry.h"
#include "tarnmap/Commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = tarnmap::Run(args, std::cout, std::cerr);
    // The application-global objects (the hook library's service object) end with the program.
    ole::ReleaseAppObjects();
    return status;
}
