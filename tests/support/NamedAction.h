// A named step for parameterised tests: what the user does to a driven program (close a
// window with Enter, say), named so that the test's name and messages say which.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

template <class Session>
struct NamedAction {
    const char* name;
    std::function<void(Session&)> act;
};

// Test messages show the action's name, not its bytes.
template <class Session>
void PrintTo(const NamedAction<Session>& action, std::ostream* out)
{
    *out << action.name;
}

// Names each test of a suite after its action.
template <class Session>
std::string ActionName(const testing::TestParamInfo<NamedAction<Session>>& info)
{
    return info.param.name;
}
