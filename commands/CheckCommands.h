// The design-rule check in the editor. No menu item calls these; two function keys in a
// board window do (see app/ComponentKeys.h).
//
//   CheckBoardCommand   checks the Board with the default rules and the default layer stack,
//                       marks every problem in the current view, and says on the status line
//                       how many problems there are, or that there are none.
//   NextProblemCommand  steps to the next problem (the first after a check, the first again
//                       after the last): centres the current view on it as far as the board
//                       limits let it, marks it as the current one and names it on the status
//                       line. Without a check of the board as it is, it checks first.
//
// The marks go when the board changes (looked at after every command) and when the check
// runs again.
#pragma once

void CheckBoardCommand();
void NextProblemCommand();

// Forgets the marks and problems of an earlier run, and has the marks looked at after every
// command from now on.
void StartDesignRuleMarks();
