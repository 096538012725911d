// Fuzzes the scanner with tokens and raw characters taken in turns. The last bytes of the
// fuzzer's input choose how reads are cut, whether the input is read raw or in text mode,
// whether a read fails, and the order of the calls; the rest is the text.
//
// Besides the sanitizers' checks it traps when a call answers outside its range, when the
// end does not repeat, or when the answers depend on how the reads are cut (which they may
// only when a number runs past 510 characters and so may overflow the buffer).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "files/Scanner.h"
#include "files/TextInput.h"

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
    bool textMode;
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
    if (setup.textMode && failingRead == 0) {
        MemoryInput input(setup.text, blockLimit);
        return Answers(input, setup);
    }
    RawInput input(setup.text, blockLimit, failingRead);
    return Answers(input, setup);
}

// The longest run of number characters (with the CR bytes that text mode drops from
// between them): past 510 a number may overflow the buffer, depending on where it falls.
std::size_t LongestNumberRun(const Setup& setup) {
    std::size_t longest = 0, run = 0;
    for (char c : setup.text) {
        run = (c == '-' || (c >= '0' && c <= '9') || (setup.textMode && c == '\r')) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const int blockLimit = provider.ConsumeIntegralInRange<int>(1, 600);
    const int failingRead = provider.ConsumeBool() ? provider.ConsumeIntegralInRange<int>(1, 40) : 0;
    Setup setup;
    setup.textMode = provider.ConsumeBool();
    setup.calls = provider.ConsumeIntegral<std::uint64_t>();
    setup.text = provider.ConsumeRemainingBytesAsString();

    const std::vector<int> answers = Answers(setup, blockLimit, failingRead);
    if (failingRead == 0 && LongestNumberRun(setup) <= 510) {
        Require(answers == Answers(setup, 512, 0));
    }
    return 0;
}
