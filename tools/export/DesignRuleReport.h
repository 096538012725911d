// veldrin-export drc: the design-rule check of a board, told as lines of text, and the
// board drawn with its problems marked.
#pragma once

#include <iosfwd>

#include "fabrication/LayerStack.h"
#include "rules/DesignRuleCheck.h"
#include "tools/export/ExportOptions.h"

class ObjectList;

// The rules the options give: the defaults in the options' unit, with each limit or width
// the options name instead.
DesignRules RulesOf(const ExportOptions& options);

// Writes a line for each problem and the summary line to `out`.
void PrintCheck(const CheckResult& result, std::ostream& out);

// Draws the board as the png command does, with every problem marked; false when the
// picture cannot be written (errno says why).
bool WriteMarkedPicture(ObjectList& board, const CheckResult& result, const ExportOptions& options,
                        const std::string& path);
