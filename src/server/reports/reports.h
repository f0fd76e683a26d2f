#pragma once

#include "server/api/call.h"

/// What players tell the developers. It is kept as it came, in the table `reports`.
namespace server {

void ReportFeedback(Call& call, const Json& report);
std::string ReportBenchmark(Call& call, const Json& report);

} // namespace server
