#include <iostream>

#include "cli/CliCommand.h"
#include "common/ConnectionStrings.h"
#include "common/LocalDate.h"
#include "common/Script.h"

int main(int argc, char** argv) {
    jx::cli::Arguments args(argv + 1, argv + argc);
    jx::cli::Context context{jx::ExecutableFolder(), jx::LocalToday(), std::cout, std::cerr,
                             jx::ScriptOfEnvironment()};
    return jx::cli::Run(args, context);
}
