/*
 * Runs the command line's two jobs, converting values and checking unit files, against a catalogue
 * loaded from the folder that ChooseDataFolder picks. A conversion goes from words, or from lines
 * on standard input, through a parsed request into ConvertRequest. ConvertRequest turns the typed
 * UTF-8 units into ANSI, converts, and builds one output line or one error. Results go to standard
 * output, and errors go through Report to standard error. The check gathers the catalogue's files
 * and any other unit files in the folder into FileCheck entries sorted by name, and CheckFiles
 * prints each unreadable file, each factor disagreement and a summary. Both paths return 0 only
 * when nothing went wrong.
 */
#include "convert/cli/commands.h"

#include "convert/core/conversion_request.h"
#include "convert/core/expression_conversion.h"
#include "convert/core/factor_check.h"
#include "convert/core/file_messages.h"
#include "convert/core/plain_number.h"
#include "convert/core/settings.h"
#include "convert/core/unit_catalogue.h"
#include "convert/core/working_folder.h"
#include "platform/core/ansi_text.h"
#include "platform/core/file_lookup.h"
#include "platform/core/text_trim.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace convert_cli {
namespace {

using convert::UnitCatalogue;

// One line, whatever line breaks a typed unit brought into the message.
void Report(std::string message)
{
    // Each CR and LF becomes a blank rather than being removed, so "a\r\nb" is reported as "a  b".
    std::ranges::replace_if(message, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::fprintf(stderr, "mensuro: %s\n", message.c_str());
}

void Print(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A unit as typed, in the files' ANSI. The Greek small mu that some keyboards give
// stands for the micro sign the files use; a character that ANSI lacks can be in no
// unit file, so such a unit is unknown.
std::optional<std::string> UnitInAnsi(std::string utf8)
{
    // Each pass replaces the first mu that is left with the micro sign; both are two bytes, so the
    // text keeps its length, and the loop ends once no mu is left.
    for (std::size_t at; (at = utf8.find("\xCE\xBC")) != std::string::npos;)
        utf8.replace(at, 2, "\xC2\xB5");
    std::string ansi = platform::Utf8ToAnsi(utf8);
    // If the number of '?' differs between the UTF-8 and the ANSI text, the unit counts as
    // unknown; a '?' typed in the unit itself appears in both counts and passes.
    if (std::ranges::count(ansi, '?') != std::ranges::count(utf8, '?'))
        return std::nullopt;
    return ansi;
}

// One conversion: the line "36 km/h = 10 m/s" or the message of what is wrong.
struct Converted {
    std::string line;
    std::string error;
};

Converted ConvertRequest(const UnitCatalogue& catalogue, const convert::ConversionRequest& request,
                         convert::TemperatureReading reading)
{
    // The value is checked first, then the source unit, then the target, so only the first problem
    // is reported: "abc" with two unknown units yields only that it is not a number.
    const auto value = convert::ReadPlainNumber(request.value);
    if (!value)
        return {{}, Quoted(request.value) + " is not a number"};
    const auto from = UnitInAnsi(request.from);
    if (!from)
        return {{}, "unknown unit " + Quoted(request.from)};
    const auto to = UnitInAnsi(request.to);
    if (!to)
        return {{}, "unknown unit " + Quoted(request.to)};
    const convert::ExpressionConversion converted = convert::ConvertExpression(catalogue, *value, *from, *to, reading);
    if (!converted.result)
        return {{}, platform::AnsiToUtf8(converted.error)};
    // The value and both units appear exactly as typed, in UTF-8; only the result is formatted by
    // FormatPlainNumber.
    std::string line = request.value + " " + request.from + " = " + convert::FormatPlainNumber(*converted.result) + " "
                       + request.to;
    // The note appears only between temperature scales and names the reading that --difference
    // selected.
    if (converted.betweenTemperatureScales)
        line += converted.temperature ? " (temperature)" : " (difference)";
    return {line, {}};
}

// Lines "VALUE FROM TO"; blank lines and lines starting with "#" are passed over.
// Each result is written as soon as it is known, so that a program at the other end
// of a pipe can ask one line at a time.
int ConvertLines(const UnitCatalogue& catalogue, convert::TemperatureReading reading)
{
    // Stays 0 unless some line fails; a failed line is reported and reading goes on, so later
    // lines still get their results.
    int status = 0;
    // POSIX getline allocates and grows this buffer itself and reuses it for every line; it is
    // freed once after the loop.
    char* buffer = nullptr;
    std::size_t capacity = 0;
    // Counts every line read, blank and comment lines included, so "line N:" names the line's
    // place in the input.
    long number = 0;
    for (ssize_t length; (length = getline(&buffer, &capacity, stdin)) >= 0;) {
        ++number;
        std::string_view line(buffer, static_cast<std::size_t>(length));
        // Stripping "\r\n" from the end accepts both LF and CRLF endings, and a last line with
        // neither.
        line = platform::TrimRight(line, "\r\n");
        // Blanks and tabs are trimmed only to decide whether to skip the line; the request is
        // parsed from `line`, which keeps them.
        const std::string_view content = platform::Trim(line, " \t");
        if (content.empty() || content.front() == '#')
            continue;
        const convert::RequestOutcome request = convert::RequestFromLine(line);
        const Converted converted = request.request ? ConvertRequest(catalogue, *request.request, reading)
                                                    : Converted{{}, request.error};
        if (converted.error.empty()) {
            Print(converted.line);
            std::fflush(stdout);
        } else {
            Report("line " + std::to_string(number) + ": " + converted.error);
            status = 1;
        }
    }
    std::free(buffer);
    return status;
}

bool IsFolder(const std::filesystem::path& path)
{
    // The error_code overload makes a path that cannot be examined count as no folder instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// One file's part of the check: its disagreements, or why it could not be checked.
struct FileCheck {
    std::string name;
    // Null when the file could not be read, with `problem` saying why; otherwise it points to a
    // table owned by the catalogue or by the caller's vector of extra tables.
    const convert::UnitTable* table = nullptr;
    std::string problem;
};

// A unit file outside the catalogue, kept alive in `tables` when it can be read.
FileCheck ReadForCheck(const std::filesystem::path& path, std::vector<std::unique_ptr<convert::UnitTable>>& tables)
{
    // On a failed read the new table is dropped at return, and the entry carries only the problem
    // text.
    auto table = std::make_unique<convert::UnitTable>();
    std::string stem = path.stem().string();
    const convert::UnitFileRead read = convert::ReadUnitFile(*table, stem, path.parent_path());
    if (!read)
        return {path.filename().string(), nullptr, convert::UnitFileProblemText(read, convert::Language::English)};
    // Growing a vector of unique_ptrs moves the pointers but not the tables, so pointers handed
    // out earlier stay valid while the vector lives.
    tables.push_back(std::move(table));
    return {path.filename().string(), tables.back().get(), ""};
}

std::vector<FileCheck> FilesToCheck(const DataFolder& data, const UnitCatalogue& catalogue,
                                    std::vector<std::unique_ptr<convert::UnitTable>>& extraTables)
{
    std::vector<FileCheck> files;
    // An entry with a path gives its table or its read problem; an entry without a path is listed
    // only when custom, and any other entry without a path is left out.
    for (const convert::CatalogueFile& file : catalogue.Files()) {
        if (!file.path.empty())
            files.push_back({file.path.filename().string(), file.table.get(),
                             file.table ? "" : convert::UnitFileProblemText(file.read, convert::Language::English)});
        else if (file.custom)
            files.push_back({file.stem + convert::kUnitFileExtension, nullptr, "listed in CONVERT.INI but not found"});
    }
    // Unit files that the catalogue did not take are read on their own so that they are checked
    // too; a file counts as taken only when its path equals a catalogue path exactly.
    for (const auto& path : convert::UnitFilesIn(data.folder)) {
        const bool inCatalogue = std::ranges::any_of(catalogue.Files(), [&](const convert::CatalogueFile& file) {
            return file.path == path;
        });
        if (inCatalogue)
            continue;
        FileCheck check = ReadForCheck(path, extraTables);
        files.push_back(std::move(check));
    }
    // The names compare as byte strings, so capitals sort before lower case; for equal names the
    // stable sort keeps the catalogue's entry first.
    std::ranges::stable_sort(files, {}, &FileCheck::name);
    return files;
}

int CheckFiles(const std::vector<FileCheck>& files)
{
    std::size_t disagreements = 0;
    std::size_t unchecked = 0;
    for (const FileCheck& file : files) {
        // Names are ANSI like the files and are turned into UTF-8 for the output stream.
        const std::string name = platform::AnsiToUtf8(file.name);
        if (!file.table) {
            Print(name + ": " + file.problem);
            ++unchecked;
            continue;
        }
        for (const convert::FactorDisagreement& found : convert::CheckFactors(*file.table)) {
            Print(name + ": " + platform::AnsiToUtf8(convert::DisagreementText(*file.table, found)));
            ++disagreements;
        }
    }
    // Unreadable files count in the total: 3 files with 2 disagreements and 1 unreadable print "3
    // unit files checked: 2 disagreements, 1 not readable" and return 1.
    std::string summary = std::to_string(files.size()) + (files.size() == 1 ? " unit file" : " unit files") + " checked: ";
    if (disagreements == 0 && unchecked == 0)
        summary += "all factors agree";
    else
        summary += std::to_string(disagreements) + (disagreements == 1 ? " disagreement" : " disagreements")
                   + (unchecked ? ", " + std::to_string(unchecked) + " not readable" : "");
    Print(summary);
    return disagreements == 0 && unchecked == 0 ? 0 : 1;
}

} // namespace

DataFolder ChooseDataFolder(const Arguments& arguments, const std::filesystem::path& shipped)
{
    // The --data folder is used as it is, with no fallback for standard files, and is marked named
    // so that the callers require it to exist.
    if (arguments.data)
        return {*arguments.data, {}, true};
    const std::filesystem::path work = convert::WorkingFolder({});
    // A settings file found in the working folder, in any letter case, means the window has
    // started there; only otherwise do standard files come from `shipped`, which may itself be
    // empty.
    const bool windowStartedThere = platform::FindFileNoCase(work, convert::kSettingsFileName).has_value();
    return {work, windowStartedThere ? std::filesystem::path() : shipped, false};
}

int RunConversions(const Arguments& arguments, const DataFolder& data)
{
    // Only a named folder has to exist; the working folder goes to Load unchecked.
    if (data.named && !IsFolder(data.folder)) {
        Report(data.folder.string() + ": no such folder");
        return 1;
    }
    const UnitCatalogue catalogue = UnitCatalogue::Load(data.folder, data.standardFallback);
    // At least one readable table is needed, so a folder with only unreadable or missing files is
    // reported like an empty one.
    if (std::ranges::none_of(catalogue.Files(), [](const convert::CatalogueFile& file) { return file.table != nullptr; })) {
        Report("no unit files in " + data.folder.string());
        return 1;
    }
    const auto reading =
        arguments.difference ? convert::TemperatureReading::Difference : convert::TemperatureReading::Temperature;
    // No operands, or the single operand "-", means requests come as lines on standard input; any
    // other operands form one request in words.
    if (arguments.operands.empty() || arguments.operands == std::vector<std::string>{"-"})
        return ConvertLines(catalogue, reading);

    const convert::RequestOutcome request = convert::RequestFromWords(arguments.operands);
    const Converted converted = request.request ? ConvertRequest(catalogue, *request.request, reading)
                                                : Converted{{}, request.error};
    if (!converted.error.empty()) {
        Report(converted.error);
        return 1;
    }
    Print(converted.line);
    return 0;
}

int RunCheck(const DataFolder& data)
{
    std::error_code error;
    // The file test comes before the folder test, so a named file is checked alone, without a
    // catalogue, instead of being reported as a missing folder; `tables` keeps its table alive
    // until CheckFiles returns.
    if (data.named && std::filesystem::is_regular_file(data.folder, error)) {
        std::vector<std::unique_ptr<convert::UnitTable>> tables;
        return CheckFiles({ReadForCheck(data.folder, tables)});
    }
    if (data.named && !IsFolder(data.folder)) {
        Report(data.folder.string() + ": no such folder or file");
        return 1;
    }
    const UnitCatalogue catalogue = UnitCatalogue::Load(data.folder, data.standardFallback);
    // Must outlive `files`, whose entries may point into it.
    std::vector<std::unique_ptr<convert::UnitTable>> extraTables;
    const std::vector<FileCheck> files = FilesToCheck(data, catalogue, extraTables);
    // Empty only when the catalogue gave no listed entry and the folder held no other unit file.
    if (files.empty()) {
        Report("no unit files in " + data.folder.string());
        return 1;
    }
    return CheckFiles(files);
}

} // namespace convert_cli
