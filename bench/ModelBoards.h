// Boards for the model and board file benchmarks: synthetic boards made with the model
// itself, and the real boards shared beside the project.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/ObjectList.h"

// Lets the global Board be `board` for as long as it lives.
class BoardInUse {
public:
    explicit BoardInUse(ObjectList& board) : previous_(Board) { Board = &board; }
    ~BoardInUse() { Board = previous_; }
    BoardInUse(const BoardInUse&) = delete;
    BoardInUse& operator=(const BoardInUse&) = delete;

private:
    ObjectList* previous_;
};

// Where the objects of a synthetic board lie: x from 0 to width, y from 0 to height.
struct BoardArea {
    int width = 11000;
    int height = 8000;
};

// Adds `objects` objects spread over the area: mostly short traces, then vectors, pins and
// short texts, on all eight layers; every twentieth object is a component of four members
// (five objects counted).
void FillSyntheticBoard(ObjectList& board, int objects, const BoardArea& area = {});

// The board file of such a board, as the writer writes it (about 56 bytes per object).
std::string SyntheticBoardFile(int objects);

// The shared real boards, none when they are absent.
std::vector<std::filesystem::path> SharedBoards();
std::string FileBytes(const std::filesystem::path& path);

// How often operator new has been called in this program.
long AllocationCount();
