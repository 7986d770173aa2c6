#pragma once

#include "platform/wl/tree.h"
#include "store/knowledge.h"

namespace zolt {

/// A tree grows as a power of its depth, so ten levels alone are no bound. This many nodes take
/// some 20 MB, and nobody reads that many.
inline constexpr int max_tree_nodes = 100'000;

/// Whatever "treelevel" says, so that what walks a tree may recurse.
inline constexpr int max_tree_depth = 1000;

/// How many levels a tree shows below its root.
int tree_depth_limit(const config_facts& config);

/// The tree of the parameters that a parameter's rules use, or of the sections that a section does.
/// Cycles of sections and undefined names are reported in one box. A tree that is too big is
/// reported instead, and fails.
[[nodiscard]] std::optional<tp_tree_node> build_tree(knowledge store, object_kind kind,
                                                     const kb_name& name);

} // namespace zolt
