/*
 * Builds the tree of what a parameter or section refers to, as plain nodes that a window can show.
 * For a parameter, the names used in its rules become children, and the same is done for each of
 * them down to the depth limit. For a section, its statements are walked in paragraph order, with
 * the chain of ancestors kept to detect cycles. Findings are gathered on the way and shown once
 * the tree is complete, whereas passing a size limit raises an error that abandons the whole tree.
 */
#include "editor/tree_builder.h"

#include "checker/type_tests.h"
#include "platform/rt/number.h"

#include <map>
#include <set>

namespace zolt {
namespace {

constexpr std::int16_t default_depth_limit = 5;

/// Lists the parameters that a definition uses, once for each occurrence, from left to right. Those
/// that are only named in a text or a picture do not count.
struct reference_list {
    // These are views into the stored definitions, so the knowledge base must not change while the
    // list is in use.
    std::vector<std::string_view> names;

    template <class... Alternatives>
    void add(const std::variant<Alternatives...>& any) {
        std::visit([this](const auto& alternative) { this->add(alternative); }, any);
    }

    template <class Item>
    void add_all(const Item& items) {
        for (const auto& item : items)
            add(item);
    }

    void add(const def::fact& definition) { add_all(rules_of(definition)); }
    void add(const def::number& definition) { add_all(definition.rules); }
    void add(const def::phrase& definition) { add_all(definition.rules); }
    void add(const def::category& definition) { add_all(definition.rules); }

    void add(const rule_item& item) { add(item.node); }
    void add(const rule::exp& given) { add(given.value); }
    void add(const rule::boolexp& given) { add(given.value); }

    // The value is visited before the condition to keep the order from left to right, so "x if y"
    // lists x and then y. Only a value that is an expression can name parameters, and for other
    // value types that step is not even compiled.
    template <class Value>
    void add(const rule::if_<Value>& given) {
        if constexpr (std::is_same_v<Value, expr>)
            add(given.value);
        add(given.condition);
    }

    void add(const expr& expression) { add(expression.node); }
    void add(const ex::c_var& variable) { names.push_back(variable.name); }
    void add(const ex::c_func& call) { add_all(call.arguments); }
    void add(const ex::not_& operation) { add(*operation.operand); }
    void add(const ex::monmin& operation) { add(*operation.operand); }

    // Catches the node types without an overload of their own. Those with a left and a right
    // operand are walked in that order, and the rest are taken as leaves. A new node type whose
    // operands have other names needs its own overload, or its parameters are silently left out.
    template <class Other>
    void add([[maybe_unused]] const Other& other) {
        if constexpr (requires { other.left; }) {
            add(*other.left);
            add(*other.right);
        }
    }
};

/// One construction. Raises `rt_error` when the tree passes the limits.
class tree_builder {
public:
    explicit tree_builder(knowledge store)
        : store_(store), depth_limit_(tree_depth_limit(store.config)) {}

    // Parameters have no test for cycles: the depth limit alone ends the recursion. A node at the
    // limit is returned before its definition is looked up, so an undefined name there is not
    // reported. With a limit of 5 the root has depth 0 and the last nodes have depth 5.
    tp_tree_node parameter_node(std::string_view name, int depth) {
        tp_tree_node node = new_node(name, depth);
        if (depth >= depth_limit_)
            return node;
        reference_list used;
        if (const vars* parameter = store_.kb.parameters.find(name))
            used.add(parameter->definition);
        else
            record(name);
        for (const std::string_view each : used.names)
            node.children.push_back(parameter_node(each, depth + 1));
        return node;
    }

    tp_tree_node section_root(const kb_name& name) {
        tp_tree_node root = new_node(name, 0);
        add_section_subtrees(root, name, path_id{});
        return root;
    }

    /// What was found wrong, a line each.
    const std::string& findings() const { return findings_; }

private:
    /// Stands for the names on the way from the root to a node. Two nodes can have the same.
    enum class path_id : std::size_t {};

    // The count runs over the whole construction, so a wide tree is stopped as well as a deep one.
    // The node numbered 100,000 is still made and the next one raises the error. Likewise depth
    // 1000 passes and 1001 does not, even if the configured limit is higher.
    tp_tree_node new_node(std::string_view label, int depth) {
        if (++nodes_ > max_tree_nodes || depth > max_tree_depth)
            throw rt_error(rt_code::out_of_memory);
        return {std::string(label), {}};
    }

    void record(std::string_view finding) { findings_.append(finding).push_back('\n'); }

    // Ids are handed out from 1, because 0 stands for the root. The first step taken gets 1, the
    // next new one 2, and the same step from the same path gets its old id back.
    path_id path_to(path_id from, const kb_name& name) {
        return paths_.try_emplace({from, name}, path_id{paths_.size() + 1}).first->second;
    }

    void add_section_subtrees(tp_tree_node& node, const kb_name& name, path_id path) {
        // While a node's statements are walked, the number of ancestors equals its depth: none for
        // the root, one for its children. Nodes at the limit therefore get no children.
        if (std::ssize(ancestors_) >= depth_limit_)
            return;
        stmt_no next = 1;
        for (const paragraph& each : store_.kb.paragraphs_of(name)) {
            // A hand-made file can repeat a number or leave one out.
            if (each.number != next)
                continue;
            ++next;
            for (const action& statement : each.actions)
                add_references(node, name, path, statement);
        }
    }

    void add_references(tp_tree_node& node, const kb_name& name, path_id path,
                        const action& statement) {
        if (const auto* refer = std::get_if<act::refer>(&statement)) {
            // A direct reference is shown once below a path, however often the statements repeat
            // it.
            if (!ref_sect_.contains({path, refer->section}))
                node.children.push_back(reference_node(name, path, refer->section));
        } else if (const auto* by_value = std::get_if<act::refer_par>(&statement)) {
            // The section depends on the parameter's value, so each option of the category is
            // shown as a possible target. These are not checked against the sections already
            // shown, and a parameter without options adds nothing.
            const auto options = category_options(store_.kb, by_value->parameter);
            for (const kb_name& each : options.value_or(std::vector<kb_name>()))
                node.children.push_back(reference_node(name, path, each));
        }
    }

    tp_tree_node reference_node(const kb_name& from, path_id path, const kb_name& target) {
        tp_tree_node node = new_node(target, static_cast<int>(ancestors_.size()) + 1);
        const auto is_target = [&](std::string_view name) { return rt_equal_nocase(name, target); };
        // A section A that refers to itself gives three nodes: the root, a child found while the
        // chain is still empty, and a grandchild that now meets A among its ancestors. That last
        // one is recorded and stays a leaf.
        if (std::ranges::any_of(ancestors_, is_target)) {
            record(store_.config.msg_text("chck_csect"));
            return node;
        }

        const section* defined = store_.kb.sections.find(target);
        if (defined)
            ref_sect_.emplace(path, defined->name);
        else
            record(rt_format("% %", store_.config.msg_text("chck_sectudef"), target));
        const kb_name& name = defined ? defined->name : target;
        // The chain must hold exactly the sections above the one being walked, hence the matching
        // pop afterwards. An error skips the pop, which does no harm because the builder is then
        // given up.
        ancestors_.push_back(from);
        add_section_subtrees(node, name, path_to(path, name));
        ancestors_.pop_back();
        return node;
    }

    knowledge store_;
    int depth_limit_;
    int nodes_ = 0;
    std::string findings_;

    /// Of the section whose statements are being walked. It is not among them, so one that does
    /// itself is shown a second time before the cycle is seen.
    std::vector<std::string_view> ancestors_;
    std::map<std::pair<path_id, kb_name>, path_id> paths_;

    /// The sections that are already shown below each path.
    std::set<std::pair<path_id, kb_name>> ref_sect_;
};

} // namespace

// A missing entry, or one that is not an integer, gives the default of 5.
int tree_depth_limit(const config_facts& config) {
    return rt_text_to_integer(config.txt1_text("treelevel").value_or(""))
        .value_or(default_depth_limit);
}

std::optional<tp_tree_node> build_tree(knowledge store, object_kind kind, const kb_name& name) {
    const bool of_sections = kind == object_kind::section;
    tree_builder builder(store);
    tp_tree_node tree;
    try {
        tree = of_sections ? builder.section_root(name) : builder.parameter_node(name, 0);
    } catch (const rt_error& error) {
        store.report.error_box(
            rt_format("Error: %: The tree for % is to big", static_cast<int>(error.code()), name));
        return std::nullopt;
    }

    // Findings do not make the construction fail: the box is shown and the tree is still returned.
    if (!builder.findings().empty()) {
        const msg_key heading = of_sections ? msg_key("chck_sect_err") : msg_key("chck_tree_parm");
        store.report.msg_box(rt_fill("%%%", {store.config.msg_text("chck_kb"),
                                             store.config.msg_text(heading), builder.findings()}));
    }
    return tree;
}

} // namespace zolt
