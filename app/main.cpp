// The editor on the desktop: its screen in an SDL window.
#include <string>
#include <vector>

#include "app/Program.h"
#include "kit/sdl/SdlBackend.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    kit::SdlBackend backend;
    return RunVeldrin(arguments, backend);
}
