// Speed of the board file scanner in bytes per second: alone, over a synthetic board of
// 200,000 objects and over the shared real boards (their bytes as they are in the file),
// and with the file input reading a board from disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "files/Scanner.h"
#include "files/ScannerInputs.h"

namespace {

// Draws coordinates from a fixed sequence, so every run scans the same board.
class Coordinates {
public:
    int Next(int limit) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 8) % static_cast<unsigned>(limit));
    }

private:
    unsigned state_ = 1;
};

void AppendRecord(std::string& out, Coordinates& at, const char* lineEnd) {
    char line[128];
    auto put = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
        out += lineEnd;
    };
    const int kind = at.Next(100);
    const int layer = at.Next(8);
    if (kind < 60) {
        put("trace {");
        put(" LEVEL %d", layer);
        put("position %d %d %d %d", at.Next(11000), at.Next(8000), at.Next(11000), at.Next(8000));
        put("width %d", 5 + at.Next(40));
    } else if (kind < 78) {
        put("vector {");
        put(" LEVEL %d", layer);
        put("position %d %d %d %d", at.Next(11000) - 500, at.Next(8000), at.Next(11000), at.Next(8000) - 500);
    } else if (kind < 96) {
        put("pin {");
        put(" LEVEL %d", layer);
        put("position %d %d %d %d %d", at.Next(11000), at.Next(8000), 60, 60, 30);
    } else {
        put("text {");
        put(" LEVEL %d", layer);
        put("position %d %d", at.Next(11000), at.Next(8000));
        put("%d %d \"R%d\"", 50, at.Next(4), at.Next(1000));
    }
    put("}");
}

// A board of `objects` objects as the writer writes it, with `lineEnd` after every line;
// every twentieth record is a component of four members.
std::string SyntheticBoard(int objects, const char* lineEnd) {
    std::string out;
    Coordinates at;
    for (int made = 0; made < objects;) {
        if (made % 20 == 0) {
            out += std::string("complex {") + lineEnd + " LEVEL 1" + lineEnd;
            out += "position " + std::to_string(at.Next(11000)) + " " + std::to_string(at.Next(8000)) + lineEnd;
            for (int member = 0; member < 4; ++member) AppendRecord(out, at, lineEnd);
            out += std::string("}") + lineEnd;
            made += 5;
        } else {
            AppendRecord(out, at, lineEnd);
            ++made;
        }
    }
    return out + "QUIT" + lineEnd;
}

// Reads the tokens to the end as the parser does, strings of text records by character.
std::int64_t ScanToEnd() {
    std::int64_t tokens = 0;
    for (int token = NextToken(); token != END_OF_INPUT; token = NextToken()) {
        if (token == '"') {
            for (int c = NextChar(); c != '"' && c != -1;) c = NextChar();
        }
        ++tokens;
    }
    return tokens;
}

void ScanBytes(benchmark::State& state, const std::string& bytes) {
    std::int64_t tokens = 0;
    for (auto _ : state) {
        MemoryInput input(bytes);
        SetScannerInput(&input);
        RestartScanner();
        tokens = ScanToEnd();
        benchmark::DoNotOptimize(tokens);
    }
    SetScannerInput(nullptr);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["tokens"] = static_cast<double>(tokens);
}

void BM_ScanSyntheticBoard(benchmark::State& state) {
    static const std::string board = SyntheticBoard(200000, "\n");
    ScanBytes(state, board);
}
BENCHMARK(BM_ScanSyntheticBoard)->Unit(benchmark::kMillisecond);

// A shared real board, its bytes as the file input hands them to the scanner.
void BM_ScanSharedBoard(benchmark::State& state, const char* name) {
    std::ifstream file(std::string(VELDRIN_SHARED_BOARDS) + "/" + name, std::ios::binary);
    if (!file) {
        state.SkipWithError("the shared boards are absent");
        return;
    }
    std::ostringstream raw;
    raw << file.rdbuf();
    const std::string bytes = raw.str();
    ScanBytes(state, bytes);
}
BENCHMARK_CAPTURE(BM_ScanSharedBoard, small, "small.pcb")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScanSharedBoard, medium, "medium.pcb")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScanSharedBoard, dense, "dense.pcb")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanSharedBoard, large, "large.pcb")->Unit(benchmark::kMillisecond);

// The synthetic board written with CR LF to a file and read through the file input: the
// reading of a board from disk, page cache assumed.
void BM_ScanSyntheticBoardFile(benchmark::State& state) {
    const std::string board = SyntheticBoard(200000, "\r\n");
    char path[] = "/tmp/veldrin-scanner-bench-XXXXXX";
    const int descriptor = ::mkstemp(path);
    if (descriptor < 0 || ::write(descriptor, board.data(), board.size()) != static_cast<ssize_t>(board.size())) {
        state.SkipWithError("cannot write the temporary board file");
        return;
    }
    for (auto _ : state) {
        ::lseek(descriptor, 0, SEEK_SET);
        FileInput input(descriptor);
        SetScannerInput(&input);
        RestartScanner();
        benchmark::DoNotOptimize(ScanToEnd());
    }
    SetScannerInput(nullptr);
    ::close(descriptor);
    ::unlink(path);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(board.size()));
}
BENCHMARK(BM_ScanSyntheticBoardFile)->Unit(benchmark::kMillisecond);

}  // namespace
