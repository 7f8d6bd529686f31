#include "cli/CliOutput.h"

#include <cerrno>
#include <cstring>

namespace CliOutput {

bool write(const CliEnvironment& environment, std::string_view text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), environment.out) == text.size() &&
                         std::fflush(environment.out) == 0 && !std::ferror(environment.out);
    if (!written)
        std::fprintf(environment.err, "trelvan-calc: the output could not be written (%s)\n",
                     errno != 0 ? std::strerror(errno) : "write error");
    return written;
}

void notice(const CliEnvironment& environment, std::string line) {
    if (environment.notices)
        environment.notices->push_back(std::move(line));
    else
        std::fprintf(environment.err, "trelvan-calc: %s\n", line.c_str());
}

void noticesDue(const CliEnvironment& environment) {
    if (!environment.notices)
        return;
    for (const std::string& line : *environment.notices)
        std::fprintf(environment.err, "trelvan-calc: %s\n", line.c_str());
    environment.notices->clear();
}

} // namespace CliOutput
