// What must hold after every step of the soak, whatever the user did: the Board's objects
// each reachable once with sane boxes, every board view with a usable mapping, every window
// on the screen fully there, and every pixel owned by a window that is on the screen.
#pragma once

#include <string>

#include "tests/support/ProgramDriver.h"

// The first broken rule found, or "" when all hold.
std::string BrokenInvariant(ProgramDriver& program);

// Whether the board file at `path` reads back as the same file: read, written, read and
// written again, it gives the same bytes (reading puts each object in front, so one round
// turns the order over and two give it back). "" when it does, else what differs.
std::string RoundTripDifference(const std::string& path);
