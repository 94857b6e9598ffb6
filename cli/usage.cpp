/*
 * Builds each command's usage text, prints a command-line fault followed by that text and a
 * pointer to --help, and parses the small pieces every command shares: help options, options that
 * take a value, and bounded positive numbers.
 */
#include "usage.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace veska::cli {

const char* commandUsage(const std::string& command) {
    if (command == "run")
        return "Usage: veska run PROJECT.vkd\n";
    if (command == "batch")
        return "Usage: veska batch [-j N] PROJECT.vkd... | FOLDER...\n";
    if (command == "export")
        return "Usage: veska export PROJECT.vkd --csv|--json [-o FILE]\n";
    if (command == "plot")
        return "Usage: veska plot PROJECT.vkd --graph NAME --out FILE.png|FILE.svg|FILE.pdf\n"
               "                  [--size WxH] [--dpi N] [--layers]\n";
    if (command == "verify")
        return "Usage: veska verify [--json|--markdown] [--cases DIR] [--keep] [CASE...]\n";
    // Any command not matched above, the empty one included, gets the usage lines of every
    // command.
    return "Usage: veska run PROJECT.vkd\n"
           "       veska batch [-j N] PROJECT.vkd... | FOLDER...\n"
           "       veska export PROJECT.vkd --csv|--json [-o FILE]\n"
           "       veska plot PROJECT.vkd --graph NAME --out FILE [--size WxH] [--dpi N]\n"
           "       veska verify [--json|--markdown] [CASE...]\n"
           "       veska COMMAND --help\n"
           "       veska --help\n";
}

int usageError(const std::string& command, const std::string& what) {
    // For example, the command "plot" ends the message with "Try 'veska plot --help'.", and an
    // empty command ends it with "Try 'veska --help'.".
    const std::string help = command.empty() ? "veska --help" : "veska " + command + " --help";
    std::cerr << "veska: " << what << "\n" << commandUsage(command) << "Try '" << help << "'.\n";
    return usageErrorStatus;
}

bool isHelpOption(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

std::optional<std::string> optionValue(int argc, char** argv, int& i, std::string_view name,
                                       std::string_view alias, bool& missing) {
    const std::string_view argument = argv[i];
    missing = false;
    // The separate form takes the next argument and moves i onto it. The alias is accepted only in
    // this form, never as "alias=VALUE".
    if (argument == name || (!alias.empty() && argument == alias)) {
        if (i + 1 >= argc) {
            missing = true;
            return std::nullopt;
        }
        return std::string(argv[++i]);
    }
    // In the "--name=VALUE" form i stays where it is. Requiring '=' right after the name keeps
    // "--named" from matching "--name". "--name=" gives an empty value, which is not reported as
    // missing.
    if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
        argument[name.size()] == '=')
        return std::string(argument.substr(name.size() + 1));
    return std::nullopt;
}

long positiveNumber(const std::string& text, long limit) {
    // Only digits pass, so a sign, a blank or a decimal point gives 0. "0" also gives 0, the same
    // result as invalid text.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol sets errno to ERANGE when the value overflows a long, and the result is then 0. With
    // limit 8, "8" gives 8 and "12" gives 0.
    return errno == 0 && value <= limit ? value : 0;
}

} // namespace veska::cli
