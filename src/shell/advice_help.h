#pragma once

#include "store/reports.h"

namespace zolt {

/// Opens the help viewer for the action `hyperadvice`, and reports a file or a topic that is not
/// there. Where no file has the name of the program's own help, that help is meant.
void open_advice_help(const reports& report, const std::string& path, int context);

} // namespace zolt
