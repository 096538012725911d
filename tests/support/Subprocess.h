// Other programs started from tests: the editor and its tools as separate processes, and
// helpers such as the X server.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// This process's environment as NAME=value entries.
std::vector<std::string> CurrentEnvironment();

// Starts a program (searched on PATH when the name has no "/") in `directory` (empty: this
// one), with its standard output and error going to the given files (empty: nowhere).
// Returns its process id, or -1.
pid_t SpawnProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                   const std::filesystem::path& directory, const std::filesystem::path& output,
                   const std::filesystem::path& errors);

struct CommandResult {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string output;
    std::string errors;
};

// Runs a program to its end and gives its status and what it printed.
CommandResult RunCommand(const std::vector<std::string>& arguments, const std::filesystem::path& directory = {});

// Runs `body` with the rights of an ordinary user, so that file permissions apply to it:
// as it is when this process is not root; in a child process that first becomes the user
// "nobody" when it is. Gives what `body` returned, or nothing when no child could run it.
std::optional<std::string> WithoutRootRights(const std::function<std::string()>& body);

std::filesystem::path MakeTemporaryDirectory();
std::string ReadWholeFile(const std::filesystem::path& path);
// Writes `text` byte for byte, making the directories on the way.
void WriteWholeFile(const std::filesystem::path& path, const std::string& text);
