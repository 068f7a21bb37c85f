/*
 * Raises the soft open-file limit to the hard one; if reading the limit fails, nothing changes.
 */
#include "ProgramStart.h"

#include <sys/resource.h>

namespace corvane::gameserver {

void RaiseDescriptorLimit()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace corvane::gameserver
