/*
 * Defines this run's single Settings instance with its built-in values.
 */
#include "settings/Settings.h"

Settings settings;
