// Fuzzes the scanner with tokens and raw characters taken in turns. The first bytes of the
// fuzzer's input choose how reads are cut, whether a read fails, and the order of the calls;
// the rest is the text.
//
// Besides the sanitizers' checks it traps when a call answers outside its range, when the
// end does not repeat, when the answers of an input that does not fail depend on how its
// reads are cut, or when its tokens alone differ from those the automaton's tables give.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "files/Scanner.h"
#include "tests/files/ReferenceScanner.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// The bytes as they are, in reads of at most `blockLimit`, failing on read `failingRead`
// (counted from 1; 0 for never).
class RawInput : public ScannerInput {
public:
    RawInput(const std::string& bytes, int blockLimit, int failingRead)
        : bytes_(bytes), blockLimit_(blockLimit), failingRead_(failingRead) {}

    int Read(char* buffer, int size) override {
        if (++reads_ == failingRead_) return -1;
        const std::size_t count = std::min({bytes_.size() - given_, static_cast<std::size_t>(size),
                                            static_cast<std::size_t>(blockLimit_)});
        std::memcpy(buffer, bytes_.data() + given_, count);
        given_ += count;
        return static_cast<int>(count);
    }

private:
    const std::string& bytes_;
    int blockLimit_;
    int failingRead_;
    int reads_ = 0;
    std::size_t given_ = 0;
};

struct Setup {
    std::string text;
    std::uint64_t calls;   // bit i set: the i-th call (modulo 64) is NextChar
};

bool ValidToken(int token) {
    return (token >= 0 && token <= NUL_CHARACTER) || (token >= COMPLEX && token <= YLEN && token != 265);
}

// Runs the calls over `input` and returns every answer (numbers with their value).
std::vector<int> Answers(ScannerInput& input, const Setup& setup) {
    SetScannerInput(&input);
    RestartScanner();
    std::vector<int> answers;
    const std::size_t limit = 2 * setup.text.size() + 4;
    for (std::size_t call = 0; call < limit; ++call) {
        if (setup.calls >> (call % 64) & 1) {
            const int c = NextChar();
            Require(c >= -128 && c <= 127);
            answers.push_back(c);
            continue;
        }
        const int token = NextToken();
        Require(ValidToken(token));
        answers.push_back(token);
        if (token == NUMBER) answers.push_back(ScannerNumber());
        if (token == END_OF_INPUT) {
            Require(NextToken() == END_OF_INPUT);
            Require(NextChar() == -1);
            Require(NextToken() == END_OF_INPUT);
            break;
        }
    }
    SetScannerInput(nullptr);
    return answers;
}

std::vector<int> Answers(const Setup& setup, int blockLimit, int failingRead) {
    RawInput input(setup.text, blockLimit, failingRead);
    return Answers(input, setup);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const int blockLimit = provider.ConsumeIntegralInRange<int>(1, 600);
    const int failingRead = provider.ConsumeBool() ? provider.ConsumeIntegralInRange<int>(1, 40) : 0;
    Setup setup;
    setup.calls = provider.ConsumeIntegral<std::uint64_t>();
    setup.text = provider.ConsumeRemainingBytesAsString();

    const std::vector<int> answers = Answers(setup, blockLimit, failingRead);
    if (failingRead == 0) {
        Require(answers == Answers(setup, 1 << 30, 0));
        Setup tokensOnly = setup;
        tokensOnly.calls = 0;
        Require(Answers(tokensOnly, blockLimit, 0) == ReferenceTokens(setup.text));
    }
    return 0;
}
