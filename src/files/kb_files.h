#pragma once

// Knowledge bases on the disk. Each failure is reported here, in a box that names the file.

#include "files/text_format.h"
#include "store/knowledge.h"

namespace zolt {

/// Reads into the empty knowledge base, which is empty again after a failure.
[[nodiscard]] bool read_kb_facts_file(knowledge store, const std::string& file);

/// Reads into the empty knowledge base, which keeps the blocks before a faulty one. That one is
/// handed to `show_fault`.
[[nodiscard]] bool read_text_kb_file(knowledge store, const std::string& file,
                                     const std::function<void(const faulty_block&)>& show_fault);

/// Writes in the format that the extension asks for. The old file becomes the backup, but only once
/// the new one is complete: after a failure both are as they were.
[[nodiscard]] bool write_kb_file(knowledge store, const std::string& file);

} // namespace zolt
