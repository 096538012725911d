// Checks that need a user without privileges, such as a save that must fail where the user
// may not write: root may write everywhere. The check runs in a child process; when this
// process runs as root, the child first becomes the user "nobody" (its groups dropped),
// otherwise it keeps this process's user, which has no privileges to give up.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

struct TestUser {
    uid_t uid = 0;
    gid_t gid = 0;
    bool dropsRoot = false;  // the child gives up root to become this user
};

// The user such checks run as; none (and why, for the skip message) when this process runs
// as root and the system has no unprivileged user to become.
std::optional<TestUser> UnprivilegedUser(std::string& why);

// Runs `check` (with gtest assertions) in a child process as `user`. True when the child
// became that user and the check passed; the child prints its own failures. Call it only
// while this process runs no other thread (no driven session alive).
bool PassesAs(const TestUser& user, const std::function<void()>& check);
