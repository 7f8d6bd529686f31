#include "cli/CsvBatchFiles.h"

#include "cli/CliOutput.h"
#include "cli/OutputError.h"
#include "cli/OutputOption.h"
#include "storage/OutputFailure.h"

#include <cerrno>
#include <cstring>

namespace {

std::optional<OutputOptionFile> outFile(const CommandLine& options,
                                        const CliEnvironment& environment) {
    const auto name = options.value("out");
    if (!name)
        return std::nullopt;
    OutputOption::check("--out", *name, options, environment);
    return std::optional<OutputOptionFile>(std::in_place, "--out", *name);
}

std::string standardOutputFailure(const std::string& reason) {
    return "the standard output could not be written (" + reason + ")";
}

std::optional<HeldOutput> heldOutput(bool toFile) {
    if (toFile)
        return std::nullopt;
    try {
        return std::optional<HeldOutput>(std::in_place);
    } catch (const OutputFailure& failure) {
        throw OutputError("the rows for the standard output cannot be held (" +
                          std::string(failure.what()) + ")");
    }
}

} // namespace

CsvBatchFiles::CsvBatchFiles(const CommandLine& options, const CliEnvironment& environment)
    : m_input("--csv", options.value("csv").value_or("-")),
      m_outName(options.value("out").value_or("")), m_outFile(outFile(options, environment)),
      m_held(heldOutput(m_outFile.has_value())), m_environment(environment),
      m_buffer(m_outFile ? m_outFile->stream() : m_held->stream()) {}

void CsvBatchFiles::finish() {
    if (!m_buffer.flush()) {
        const std::string reason = std::strerror(m_buffer.error() != 0 ? m_buffer.error() : EIO);
        if (m_outFile)
            throw OutputError(OutputOption::cannotWrite("--out", m_outName, reason));
        throw OutputError(standardOutputFailure(reason));
    }
    if (m_outFile)
        m_outFile->commit();
    if (m_held) {
        try {
            m_held->release(m_environment.out);
        } catch (const OutputFailure& failure) {
            throw OutputError(standardOutputFailure(failure.what()));
        }
    }
    CliOutput::noticesDue(m_environment);
}
