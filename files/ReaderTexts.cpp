/*
 * Turns scanner failures and parser tokens into sentences for the user: named tokens get their
 * spelling in quotes, printable single characters are quoted, and any other token is given by its
 * code.
 */
#include "files/ReaderTexts.h"

#include <cstdio>

namespace {

// A token as the user knows it: a keyword as it is written, a character in quotes.
std::string TokenName(int token)
{
    switch (token) {
    case LEVEL: return "\"LEVEL\"";
    case NAME: return "\"name\"";
    case NUMBER: return "a number";
    case POSITION: return "\"position\"";
    case WIDTH: return "\"width\"";
    case XORG: return "\"xorg\"";
    case YORG: return "\"yorg\"";
    case XLEN: return "\"xlen\"";
    case YLEN: return "\"ylen\"";
    case NUL_CHARACTER: return "a NUL byte";
    default: break;
    }
    // Codes above space and below DEL are printable ASCII, so the character itself is quoted; 125
    // gives "}" in quotes.
    if (token > ' ' && token < 127) return std::string("\"") + static_cast<char>(token) + "\"";
    char code[16];
    std::snprintf(code, sizeof code, "the byte %d", token);
    return code;
}

}  // namespace

const char* ScannerFailureText(ScannerFailure failure)
{
    switch (failure) {
    case ScannerFailure::TokenTooLong: return "A number is longer than the reader takes.";
    case ScannerFailure::ReadFailed: return "The file could not be read.";
    case ScannerFailure::Internal: return "The reader failed.";
    case ScannerFailure::None: break;
    }
    // None has no text, so an empty string comes back.
    return "";
}

std::string RecordCannotStartWith(int token)
{
    if (token == END_OF_INPUT) return "The file ends before \"QUIT\".";
    return "A record cannot start with " + TokenName(token) + ".";
}

std::string NestedTooDeep(int deepest)
{
    return "Components nest deeper than " + std::to_string(deepest) + " levels.";
}
