/*
 * Turns the converter's command-line words into an Arguments value. When none of the words is one
 * of its own options, a default Arguments comes back untouched. Otherwise it collects operands,
 * the mode, --difference and --data, and stops at the first conflict with a Usage result. A Usage
 * result carries the error text with the mode set to Convert. In check mode, a single operand
 * becomes the data folder.
 */
#include "convert/cli/arguments.h"

#include <algorithm>

namespace convert_cli {
namespace {

constexpr std::string_view kDataPrefix = "--data=";

bool IsOwnOption(const std::string& argument)
{
    // Both "--data folder" and "--data=folder" count as own options.
    return argument == "--convert" || argument == "--check" || argument == "--difference" || argument == "--data"
           || argument.starts_with(kDataPrefix);
}

Arguments Usage(std::string error)
{
    Arguments arguments;
    arguments.mode = Arguments::Mode::Convert;
    arguments.error = std::move(error);
    return arguments;
}

} // namespace

Arguments ParseArguments(const std::vector<std::string>& arguments)
{
    Arguments parsed;
    // For example, {"36 km/h", "m/s"} returns a default Arguments with no operands.
    if (std::ranges::none_of(arguments, IsOwnOption))
        return parsed;

    std::optional<Arguments::Mode> mode;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--", every word is an operand, even one that starts with "--". A single-dash word
        // such as "-x" is always an operand.
        if (optionsEnded || !argument.starts_with("--")) {
            parsed.operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--convert" || argument == "--check") {
            const auto chosen = argument == "--convert" ? Arguments::Mode::Convert : Arguments::Mode::Check;
            if (mode && *mode != chosen)
                return Usage("--convert and --check do not go together");
            mode = chosen;
        } else if (argument == "--difference") {
            parsed.difference = true;
        } else if (argument == "--data" || argument.starts_with(kDataPrefix)) {
            if (parsed.data)
                return Usage("--data is given twice");
            if (argument != "--data")
                parsed.data = argument.substr(kDataPrefix.size());
            else if (i + 1 < arguments.size())
                parsed.data = arguments[++i];
            else
                return Usage("--data needs a folder");
        } else {
            return Usage("unknown option " + argument);
        }
    }
    if (!mode)
        return Usage(parsed.difference ? "--difference goes with --convert" : "--data goes with --convert or --check");
    parsed.mode = *mode;
    if (parsed.mode == Arguments::Mode::Check) {
        if (parsed.difference)
            return Usage("--difference goes with --convert");
        if (parsed.operands.size() > 1)
            return Usage("--check takes one folder or file");
        if (parsed.operands.size() == 1 && parsed.data)
            return Usage("--check takes one folder or file: give it after --check or with --data");
        // For example, "--check dir" moves "dir" into data. The operands are then cleared, so a
        // check result never carries any.
        if (parsed.operands.size() == 1)
            parsed.data = parsed.operands.front();
        parsed.operands.clear();
    }
    return parsed;
}

} // namespace convert_cli
