// How the board reader names its problems for the user: the reasons a reading ended early.
#pragma once

#include <string>

#include "files/Scanner.h"

// What ended the input before its end ("A number is longer than the reader takes.").
const char* ScannerFailureText(ScannerFailure failure);

// A token met where a record should start: "A record cannot start with "}"."; the end of
// the input there: "The file ends before "QUIT".".
std::string RecordCannotStartWith(int token);

// A component nested one level deeper than `deepest`.
std::string NestedTooDeep(int deepest);
