#pragma once
// The command line of the converter's one command:
//
//   mensuro --convert [--difference] [--data DIR] "VALUE FROM" TO
//   mensuro --convert [--difference] [--data DIR] VALUE FROM TO
//   mensuro --convert [--difference] [--data DIR] [-]    lines VALUE FROM TO on standard input
//   mensuro --check [DIR | FILE]   or   mensuro --check --data DIR
//
// Anything without these options belongs to the window program.
#include <optional>
#include <string>
#include <vector>

namespace convert_cli {

struct Arguments {
    enum class Mode { Window, Convert, Check };
    Mode mode = Mode::Window;
    bool difference = false;
    std::optional<std::string> data;
    std::vector<std::string> operands;
    std::string error; // a usage error, one line
};

// `arguments` without the program's name.
Arguments ParseArguments(const std::vector<std::string>& arguments);

} // namespace convert_cli
