/*
 * Holds the running desktop in one file-local pointer, null until set.
 */
#include "kit/Desktop.h"

namespace kit {

namespace {
Desktop* current = nullptr;
}

Desktop* CurrentDesktop()
{
    return current;
}

void SetCurrentDesktop(Desktop* desktop)
{
    current = desktop;
}

}  // namespace kit
