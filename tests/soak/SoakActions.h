// The random steps of the soak: what a restless user does with the editor. Every step is
// drawn from the generator only, so a seed gives the same session again.
#pragma once

#include <random>
#include <string>

#include "tests/support/ProgramDriver.h"

class SoakUser {
public:
    SoakUser(ProgramDriver& program, std::mt19937& random) : program_(program), random_(random) {}

    // Takes one step and says what it was.
    std::string Step();

    // Answers and closes whatever dialogs are open, so that the menu bar works again.
    void CloseDialogs();
    // Saves the board through the File menu under `name`, where the file window says (its
    // directory made first if need be); the path written, or "" with `why` set.
    std::string SaveAs(const std::string& name, std::string& why);

private:
    int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    std::string RandomStep();
    std::string AnswerFileWindow();
    std::string AnswerDialog();
    std::string ChooseMenuItem();
    std::string UseBoardPoints();
    std::string UseWindow();
    std::string PressKey();
    std::string PressHistoryKey();
    std::string ClickAnywhere();

    ProgramDriver& program_;
    std::mt19937& random_;
};

// Takes away the directories SaveAs had to make, with what was saved in them.
void RemoveDirectoriesMadeForSaving();
