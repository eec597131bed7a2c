// A stand-in for the translator in the editor's tests and benchmark: prints each argument
// it was given on standard output ("out <i>: <argument>") and on standard error
// ("err <i>: <argument>"), does what the words of TOLVA_STAND_IN ask (see Perform), and
// ends with "last line" on both streams. Asked only to check ("--check"), as the editor's
// live check asks after each change, it ends at once without a word: the tests watch Build
// and Start.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Invalid(std::FILE* stream) {
    std::fputs("bad \xff\xfe bytes\n", stream);
    for (int i = 0; i < 2000; ++i)
        std::fprintf(stream, "filler line %04d of fifty bytes......\n", i);
}

void Report(const std::string& where) {
    const std::size_t colon = where.rfind(':');
    std::printf("Error: Unexpected end of line\nFile: %s\nLine: %s\n",
                where.substr(0, colon).c_str(), where.substr(colon + 1).c_str());
}

void Lines(long count) {
    for (long i = 1; i <= count; ++i)
        std::printf("Compiling line %ld of the stand-in program\n", i);
}

void Slow() {
    for (int i = 0; i < 1200; ++i) {
        std::printf("working %d\n", i);
        std::fflush(stdout);
        usleep(50 * 1000);
    }
}

// The words, done in the order given:
//   invalid-stdout, invalid-stderr  a line that is not UTF-8 on that stream, then 100 KB
//                                   more on it (more than a pipe holds)
//   report=FILE:LINE                the translator's three-line error report
//   lines=N                         N numbered lines on standard output
//   slow                            a line every 50 ms for a minute
//   pid=FILE                        its process id written into FILE
//   pause=MS                        nothing for MS milliseconds
void Perform(const std::string& word) {
    if (word.rfind("pause=", 0) == 0)
        usleep(static_cast<useconds_t>(std::atol(word.c_str() + 6)) * 1000);
    if (word.rfind("pid=", 0) == 0) {
        std::FILE* file = std::fopen(word.c_str() + 4, "w");
        if (file != nullptr) {
            std::fprintf(file, "%d\n", static_cast<int>(getpid()));
            std::fclose(file);
        }
    }
    if (word == "invalid-stdout") Invalid(stdout);
    if (word == "invalid-stderr") Invalid(stderr);
    if (word.rfind("report=", 0) == 0) Report(word.substr(7));
    if (word.rfind("lines=", 0) == 0) Lines(std::atol(word.c_str() + 6));
    if (word == "slow") Slow();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--check") return 0;
    }
    for (int i = 0; i < argc; ++i) {
        std::printf("out %d: %s\n", i, argv[i]);
        std::fprintf(stderr, "err %d: %s\n", i, argv[i]);
    }
    const char* words = std::getenv("TOLVA_STAND_IN");
    std::istringstream list(words != nullptr ? words : "");
    for (std::string word; list >> word;) Perform(word);
    std::printf("last line\n");
    std::fprintf(stderr, "last line\n");
    return 0;
}
