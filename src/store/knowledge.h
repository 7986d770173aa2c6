#pragma once

#include "store/config_facts.h"
#include "store/kb_facts.h"
#include "store/reports.h"

namespace zolt {

/// What nearly every subsystem is given: the knowledge base, the texts and the way to report.
struct knowledge {
    kb_facts& kb;
    const config_facts& config;
    const reports& report;
};

} // namespace zolt
