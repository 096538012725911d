// Writes the scanner's tables as the C++ source files/ScannerTables.cpp.
#pragma once

#include <string>

namespace scangen {

// The whole source, built from the token rules as they are now.
std::string ScannerTablesSource();

}  // namespace scangen
