#pragma once

// A values file holds the values of a consultation and the file name of their knowledge base.

#include "engine/host.h"
#include "store/knowledge.h"

namespace zolt {

/// Fails after a report.
[[nodiscard]] bool write_values_file(const knowledge& store, consultation_host& host,
                                     const std::string& file);

/// The file's values replace those of the same parameters; when they are another knowledge base's,
/// their source becomes `alien`. A file that cannot be loaded is reported and changes nothing.
void read_values_file(const knowledge& store, const std::string& file);

} // namespace zolt
