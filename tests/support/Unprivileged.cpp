/*
 * Picks the user a check runs as and runs the check in a child process. UnprivilegedUser gives
 * this process's own ids when it is not root, otherwise those of "nobody". PassesAs forks, drops
 * root in the child when `dropsRoot` is set, runs the check and turns gtest's failures into the
 * exit status that the parent reads.
 */
#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

std::optional<TestUser> UnprivilegedUser(std::string& why)
{
    if (geteuid() != 0) return TestUser{geteuid(), getegid(), false};
    const passwd* nobody = getpwnam("nobody");
    // A "nobody" with user id 0 would still be root, so it cannot serve.
    if (!nobody || nobody->pw_uid == 0) {
        why = "runs as root, and there is no user \"nobody\" to give up its privileges for";
        return std::nullopt;
    }
    return TestUser{nobody->pw_uid, nobody->pw_gid, true};
}

bool PassesAs(const TestUser& user, const std::function<void()>& check)
{
    // Flushing before fork keeps buffered output from being written by both processes.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (user.dropsRoot && (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)) {
            std::perror("cannot become the unprivileged user");
            std::fflush(stderr);
            _exit(2);
        }
        check();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
