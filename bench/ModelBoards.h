// Boards for the model and board file benchmarks: synthetic boards made with the model
// itself, and the real boards shared beside the project.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ObjectList;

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
