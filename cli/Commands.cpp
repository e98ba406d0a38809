#include <algorithm>
#include <optional>
#include <string_view>

#include "cli/CliCommand.h"
#include "cli/CommandList.h"
#include "cli/ScriptOutput.h"
#include "common/DateSelection.h"
#include "common/ScriptConversion.h"

namespace jx::cli {

namespace {

void printHelp(std::ostream& out) {
    out << "用法: jixing-cli [--script hans|tw|hk] 命令 [参数]\n\n命令:\n";
    for (const Command& command : Commands()) {
        const std::string head = std::string(command.name) + " " + command.usage;
        out << "  " << head;
        for (std::size_t i = static_cast<std::size_t>(DisplayWidth(head)); i < 34; ++i) out << ' ';
        out << ' ' << command.summary << '\n';
    }
    out << "\n选项（放在命令之前）:\n"
           "  --script hans|tw|hk                输出用简体、台湾或香港的繁体字；"
           "默认随语言环境（LC_ALL、LC_MESSAGES、LANG）\n";
}

int RunCommand(const Arguments& args, Context& context) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(args.empty() ? context.err : context.out);
        return args.empty() ? kExitBadInput : kExitOk;
    }
    for (const Command& command : Commands()) {
        if (args[0] == command.name) {
            const Arguments rest(args.begin() + 1, args.end());
            if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
                context.out << "用法: jixing-cli " << command.name << ' ' << command.usage << "\n"
                            << command.summary << "\n";
                if (command.details != nullptr) context.out << command.details();
                return kExitOk;
            }
            return command.run(rest, context);
        }
    }
    context.err << "未知命令: " << args[0] << "\n";
    printHelp(context.err);
    return kExitBadInput;
}

// Takes a leading --script VALUE (or --script=VALUE) off the arguments; nullopt
// with a message when its value names no script.
std::optional<Script> TakeScript(Arguments& args, Context& context) {
    Script script = context.script;
    if (args.empty() || !args[0].starts_with("--script")) return script;
    std::optional<std::string> value;
    std::size_t used = 1;
    if (args[0] == "--script") {
        if (args.size() > 1) value = args[1];
        used = 2;
    } else if (args[0].starts_with("--script=")) {
        value = args[0].substr(std::string_view("--script=").size());
    } else {
        return script;  // an unknown option, reported as a command
    }
    const std::optional<Script> chosen = value ? ScriptNamed(*value) : std::nullopt;
    if (!chosen) {
        context.err << "--script 须是 hans、tw 或 hk" << (value ? ": " + *value : "") << "\n";
        return std::nullopt;
    }
    args.erase(args.begin(),
               args.begin() + static_cast<std::ptrdiff_t>(std::min(used, args.size())));
    return chosen;
}

}  // namespace

std::optional<std::chrono::year_month_day> DateArgument(const std::string& year,
                                                        const std::string& month,
                                                        const std::string& day) {
    const DateCheck check = CheckDateSelection(year, month, day);
    if (!check.selection) return std::nullopt;
    return ParseDateText(check.selection->dateText);
}

int DisplayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length == 1 ? 1 : 2;
        i += length;
    }
    return width;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = AllCommands();
    return commands;
}

int Run(const Arguments& args, Context& context) {
    Arguments rest = args;
    const std::optional<Script> script = TakeScript(rest, context);
    if (!script) return kExitBadInput;
    UseScriptFolder(context.dataFolder);
    if (const auto failure = ScriptFailure(*script)) {
        context.err << *failure << '\n';
        return kExitDataError;
    }
    // Typed in either script; the stored-text tools take the bytes as given.
    if (!rest.empty() && rest[0] != "scramble" && rest[0] != "unscramble")
        for (std::string& arg : rest) arg = ToSimplified(arg);
    if (*script == Script::Simplified) return RunCommand(rest, context);
    ScriptStream out(context.out, *script);
    ScriptStream err(context.err, *script);
    Context converted{context.dataFolder, context.today, out, err, *script, &context.out};
    return RunCommand(rest, converted);
}

}  // namespace jx::cli
