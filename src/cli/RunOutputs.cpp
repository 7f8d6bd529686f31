#include "cli/RunOutputs.h"

#include "cli/CliOutput.h"
#include "cli/OutputError.h"
#include "cli/OutputOption.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

/// The output options of a command that writes its results to the standard output.
constexpr std::array<std::string_view, 2> kFileOptions{"csv-out", "pdf"};

} // namespace

RunOutputs::RunOutputs(const CommandLine& options, const CliEnvironment& environment)
    : m_environment(environment) {
    for (const std::string_view name : kFileOptions) {
        const auto target = options.value(name);
        if (!target)
            continue;
        const std::string option = "--" + std::string(name);
        OutputOption::check(option, *target, options, environment);
        m_files.push_back({option, std::make_unique<OutputOptionFile>(option, *target), {}});
    }
}

void RunOutputs::setText(std::string_view option, std::string text) {
    for (File& file : m_files) {
        if (file.option == option) {
            file.text = std::move(text);
            return;
        }
    }
    throw std::logic_error("no output " + std::string(option) + " was added");
}

void RunOutputs::setStandardOutput(std::string text) {
    m_standardOutput = std::move(text);
}

void RunOutputs::commit() {
    // What can be taken back first: every temporary written and synced, its target untouched.
    // Then what cannot: the devices and FIFOs, the standard output.
    for (const bool inPlace : {false, true}) {
        for (File& file : m_files) {
            if (file.text && file.file->writesInPlace() == inPlace) {
                file.file->write(*file.text);
                file.file->finishWriting();
            }
        }
    }
    if (m_standardOutput) {
        std::FILE* out = m_environment.out;
        errno = 0;
        if (std::fwrite(m_standardOutput->data(), 1, m_standardOutput->size(), out) !=
                m_standardOutput->size() ||
            std::fflush(out) != 0 || std::ferror(out))
            throw OutputError(std::string("the output could not be written (") +
                              (errno != 0 ? std::strerror(errno) : "write error") + ")");
    }
    for (File& file : m_files) {
        if (file.text)
            file.file->replaceTarget();
    }
    CliOutput::noticesDue(m_environment);
}
