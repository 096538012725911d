/*
 * Starts other programs and runs code as an ordinary user. SpawnProcess builds null-ended argument
 * and environment arrays, starts the program with posix_spawnp and sends its output and errors to
 * files. RunCommand puts those files in a scratch directory, waits for the program and reads them
 * back. WithoutRootRights forks a child that drops root and sends back what `body` gave through a
 * pipe.
 */
#include "tests/support/Subprocess.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    return environment;
}

pid_t SpawnProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                   const std::filesystem::path& directory, const std::filesystem::path& output,
                   const std::filesystem::path& errors)
{
    std::vector<char*> argv;
    // The arrays point into `arguments` and `environment`, which outlive the spawn; the const_cast
    // only meets the char* that posix_spawnp takes.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const std::string out = output.empty() ? "/dev/null" : output.string();
    const std::string err = errors.empty() ? "/dev/null" : errors.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order in the child, so the change of directory comes before the opens,
    // and a relative `output` or `errors` path is taken from `directory`.
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawnp returns an error number rather than -1, so every failure is turned into -1
    // here.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

CommandResult RunCommand(const std::vector<std::string>& arguments, const std::filesystem::path& directory)
{
    const std::filesystem::path scratch = MakeTemporaryDirectory();
    CommandResult result;
    const pid_t pid =
        SpawnProcess(arguments, CurrentEnvironment(), directory, scratch / "output", scratch / "errors");
    int status = 0;
    // status keeps -1 unless the child was waited for and exited normally: exit(3) gives 3, a kill
    // by a signal leaves -1.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.output = ReadWholeFile(scratch / "output");
    result.errors = ReadWholeFile(scratch / "errors");
    std::filesystem::remove_all(scratch);
    return result;
}

namespace {

// In a child process: gives up root's rights for good, becoming the user "nobody".
bool BecomeNobody()
{
    const passwd* nobody = getpwnam("nobody");
    // The groups and the group id are changed before setuid, since after it the process may no
    // longer change them; any failing step gives false.
    return nobody && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

bool WriteAll(int descriptor, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::string ReadAll(int descriptor)
{
    std::string text;
    char block[4096];
    for (ssize_t got; (got = read(descriptor, block, sizeof block)) > 0;) text.append(block, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

std::optional<std::string> WithoutRootRights(const std::function<std::string()>& body)
{
    if (geteuid() != 0) return body();
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t pid = fork();
    // The child sends the result through the pipe and ends with _exit, so no atexit handlers run
    // and none of the parent's copied stdio buffers are flushed twice.
    if (pid == 0) {
        close(ends[0]);
        const bool done = BecomeNobody() && WriteAll(ends[1], body());
        _exit(done ? 0 : 1);
    }
    // The parent closes its write end so that ReadAll sees the end of input once the child exits;
    // after a failed fork it sees it at once, and the check below drops the result.
    close(ends[1]);
    // Reading comes before waitpid, so a child whose result fills the pipe is not left blocked
    // while the parent waits.
    std::string result = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return result;
}

std::filesystem::path MakeTemporaryDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "veldrin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}
