// corvane-probe: reads commands from standard input and answers each line, even an empty one, with exactly
// one line.
#include <QCoreApplication>

#include <exception>
#include <iostream>
#include <string>

#include "CalendarCommand.h"
#include "EngineCommands.h"
#include "FlightCommands.h"
#include "OnlineCommands.h"
#include "ProbeArgs.h"
#include "ServiceCommand.h"
#include "StorageCommands.h"
#include "TableCommands.h"
#include "VoiceCommands.h"
#include "WordsCommands.h"

using namespace corvane::probe;

namespace {

// The answer of the first command group that knows the command; a malformed one is an error line.
std::string Answer(TableSession& table, const std::vector<std::string_view>& words)
{
    try {
        if (auto answer = RunEngineCommand(words)) return *answer;
        if (auto answer = table.Run(words)) return *answer;
        if (auto answer = RunStorageCommand(words)) return *answer;
        if (auto answer = RunWordsCommand(words)) return *answer;
        if (auto answer = RunFlightCommand(words)) return *answer;
        if (auto answer = RunVoiceCommand(words)) return *answer;
        if (auto answer = RunCalendarCommand(words)) return *answer;
        if (auto answer = RunOnlineCommand(words)) return *answer;
        if (auto answer = RunServiceCommand(words)) return *answer;
        return "error: unknown command " + Quoted(words[0]);
    } catch (const ProbeError& e) {
        return "error: " + e.reason;
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The service command's client waits for its reply in an event loop.
    const QCoreApplication application(argc, argv);
    TableSession table;
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto words = SplitWords(line);
        // Every line, even an empty one, gets its answer, so the caller may wait for each answer before
        // sending the next line.
        std::cout << (words.empty() ? "error: empty line" : Answer(table, words)) << std::endl;
    }
    return 0;
}
