/*
 * Checks the computer list and then the LAN list, recording each outcome that is not Ok. A missing
 * or damaged list ends the checks at once. An attribute problem only forbids rewriting.
 */
#include "StartupChecks.h"

namespace corvane::storage {

namespace {

constexpr int kRussian = 1;

} // namespace

StartupChecks RunStartupChecks(const ProgramFiles& files, Settings& settings)
{
    StartupChecks checks;
    for (const std::filesystem::path* file : {&files.computerList, &files.lanList}) {
        const ListCheck outcome = CheckPlayerList(*file);
        if (outcome != ListCheck::Ok) checks.problems.push_back({*file, outcome});
        if (outcome == ListCheck::Missing || outcome == ListCheck::Damaged) {
            checks.endProgram = true;
            return checks;
        }
        if (outcome == ListCheck::Attributes) checks.noWrite = true;
        const std::optional<PlayerList> list = LoadPlayerList(*file);
        if (!list) continue;
        // Each list that loads overwrites the label, so the LAN list's label wins when both load.
        checks.distributionLabel = list->DistributionLabel();
        if (file == &files.computerList && list->RussianMark()) settings.language = kRussian;
    }
    return checks;
}

} // namespace corvane::storage
