/*
 * Defines the program's single global Settings object, shared across the program.
 */
#include "app/Settings.h"

Settings settings;
