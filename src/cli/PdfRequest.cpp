#include "cli/PdfRequest.h"

#include "cli/UsageError.h"

namespace {

constexpr std::size_t kMaxNameCharacters = 50;

std::size_t utf8Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

std::optional<PdfRequest> PdfRequest::from(const CommandLine& options, bool withLanguageAndName) {
    const auto file = options.value("pdf");
    if (!withLanguageAndName) {
        for (const char* name : {"language", "name"}) {
            if (options.has(name))
                throw UsageError(std::string("--") + name + " does not apply to this print");
        }
    }
    if (!file) {
        for (const char* name : {"language", "name", "report-db"}) {
            if (options.has(name))
                throw UsageError(std::string("--") + name + " goes with --pdf");
        }
        return std::nullopt;
    }
    if (file->empty())
        throw UsageError("--pdf needs a file name");
    PdfRequest request;
    request.file = *file;
    if (const auto language = options.value("language")) {
        if (*language == "en")
            request.language = PrintLanguage::English;
        else if (*language == "af")
            request.language = PrintLanguage::Afrikaans;
        else
            throw UsageError("--language: '" + *language + "' is not en or af");
    }
    request.name = options.value("name").value_or("");
    if (const auto database = options.value("report-db")) {
        if (database->empty())
            throw UsageError("--report-db needs a file name");
        request.reportDatabase = *database;
    }
    if (utf8Characters(request.name) > kMaxNameCharacters)
        throw UsageError("--name: at most 50 characters");
    return request;
}
