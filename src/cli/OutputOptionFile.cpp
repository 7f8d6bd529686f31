#include "cli/OutputOptionFile.h"

#include "cli/OutputError.h"
#include "cli/OutputOption.h"
#include "storage/OutputFailure.h"

OutputOptionFile::OutputOptionFile(std::string_view option, const std::filesystem::path& target)
    : m_option(option), m_target(target) {
    try {
        m_file.emplace(target);
    } catch (const OutputFailure& failure) {
        throw OutputError(OutputOption::cannotWrite(m_option, m_target, failure.what()));
    }
}

void OutputOptionFile::write(std::string_view text) {
    m_file->write(text);
}

void OutputOptionFile::commit() {
    finishWriting();
    replaceTarget();
}

void OutputOptionFile::finishWriting() {
    try {
        m_file->finishWriting();
    } catch (const OutputFailure& failure) {
        throw OutputError(OutputOption::cannotWrite(m_option, m_target, failure.what()));
    }
}

void OutputOptionFile::replaceTarget() {
    try {
        m_file->replaceTarget();
    } catch (const OutputFailure& failure) {
        throw OutputError(OutputOption::cannotWrite(m_option, m_target, failure.what()));
    }
}
