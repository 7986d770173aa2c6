/*
 * Turns expression trees into readable text. A `printer` visits the nodes and appends to one
 * string, and its operators hand each operand to `after` with a rule that says whether brackets
 * are needed there. The rules grow stricter from `or_` through comparisons and sums to products,
 * so brackets appear only where the operand could be read differently without them. `quoted_text`
 * prefers the plain wording of an item and falls back on the printer.
 */
#include "explain/expr_printer.h"

#include "platform/rt/number.h"
#include "store/strings.h"
#include "store/value_texts.h"

namespace zolt {
namespace {

template <class... Alternatives>
bool is_one_of(const expr& operand) {
    return (operand.as<Alternatives>() || ...);
}

// Each of these says whether an operand needs brackets in one kind of place.

bool is_disjunction(const expr& operand) {
    return is_one_of<ex::or_>(operand);
}

bool is_junction(const expr& operand) {
    return is_one_of<ex::or_, ex::and_>(operand);
}

bool is_logical(const expr& operand) {
    return is_junction(operand) || is_one_of<ex::not_, ex::rel>(operand);
}

bool is_sum_or_looser(const expr& operand) {
    return is_logical(operand) || is_one_of<ex::plus, ex::minus>(operand);
}

// A sign puts no brackets round a product, so a divisor has to look behind it.
bool is_compound_divisor(const expr& operand) {
    // Take a / -(b * c). The sign writes its product bare, so without this the result would be
    // a/-b*c, which reads as (a/-b)*c. Looking behind the sign finds the product and gives
    // a/(-b*c). A sum needs no such look, because the sign brackets it itself.
    const expr* unsigned_part = &operand;
    while (const auto* negated = unsigned_part->as<ex::monmin>())
        unsigned_part = &*negated->operand;
    return is_sum_or_looser(operand) || is_one_of<ex::mult, ex::div>(*unsigned_part);
}

bool never(const expr&) {
    return false;
}

class printer {
public:
    printer(const knowledge& store, std::string& text) : store_(store), text_(text) {}

    void print(const expr& whole) { std::visit(*this, whole.node); }

    void print_items(std::span<const expr> items) {
        // Empty for the first item that is written and a comma from then on. Pictures are skipped
        // before the exchange, so a picture, x and y give "x,y" with no stray comma.
        std::string_view separator;
        for (const expr& item : items) {
            if (item.as<ex::c_pic>())
                continue;
            text_ += std::exchange(separator, ",");
            print(item);
        }
    }

    void operator()(const ex::c_var& node) { text_ += param_descriptor(store_.kb, node.name); }
    void operator()(const ex::c_pic&) {}
    void operator()(const ex::nl&) { text_ += " & "; }
    void operator()(const ex::c_int& node) { text_ += std::to_string(node.value); }
    void operator()(const ex::c_float& node) { text_ += rt_real_text(node.value); }
    void operator()(const ex::c_bool& node) { text_ += value_text(store_.config, node.value); }

    // A quote inside a constant is written twice, so it's becomes it''s.
    void operator()(const ex::c_str& node) {
        for (const char character : node.value)
            text_.append(character == '\'' ? 2 : 1, character);
    }

    void operator()(const ex::c_func& node) {
        text_.append(node.name).append("(");
        print_items(node.arguments);
        text_ += ')';
    }

    // Only `and_` and `or_` are bracketed after this word; a comparison follows it bare.
    void operator()(const ex::not_& node) { after(word("not_"), *node.operand, is_junction); }
    void operator()(const ex::monmin& node) { after("-", *node.operand, is_sum_or_looser); }

    void operator()(const ex::or_& node) { infix(node, never, msg_key("or_"), never); }
    void operator()(const ex::and_& node) {
        infix(node, is_disjunction, msg_key("and_"), is_disjunction);
    }
    // The right operand may be a bare sum or difference, since a+(b-c) and a+b-c mean the same.
    void operator()(const ex::plus& node) { infix(node, is_logical, "+", is_logical); }
    // The right side is stricter than the left: a-(b-c) must keep its brackets, while (a-b)-c can
    // lose them because a-b-c is read from the left.
    void operator()(const ex::minus& node) { infix(node, is_logical, "-", is_sum_or_looser); }
    void operator()(const ex::mult& node) { infix(node, is_sum_or_looser, "*", is_sum_or_looser); }
    void operator()(const ex::div& node) {
        infix(node, is_sum_or_looser, "/", is_compound_divisor);
    }

    void operator()(const ex::rel& node) {
        const auto* option = node.right->as<ex::c_str>();
        // A parameter compared with a constant text is worded as a phrase. The constant is
        // appended directly, so its quotes are not doubled as they are when it is visited as a
        // node. Every other comparison is printed as an infix sign.
        if (node.relation == token::eq && node.left->as<ex::c_var>() && option) {
            print(*node.left);
            text_.append(word("cons2_eq")).append(option->value);
        } else {
            infix(node, is_logical, node.relation, is_logical);
        }
    }

private:
    using bracket_rule = bool (*)(const expr&);

    std::string_view word(msg_key key) const { return store_.config.msg_text(key); }

    void after(std::string_view sign, const expr& operand, bracket_rule needs_brackets) {
        const bool bracketed = needs_brackets(operand);
        text_.append(sign).append(bracketed ? "(" : "");
        print(operand);
        text_ += bracketed ? ")" : "";
    }

    // A sign that the table names is looked up once the left operand is written, so that what the
    // table lacks is noticed in the order of the expression.
    template <class Node, class Sign>
    void infix(const Node& node, bracket_rule left, const Sign& sign, bracket_rule right) {
        after("", *node.left, left);
        after(sign_text(sign), *node.right, right);
    }

    // The overloads let `infix` take a literal sign, a message key or a token; the last two are
    // looked up in the configuration.
    static std::string_view sign_text(const char* sign) { return sign; }
    std::string_view sign_text(msg_key key) const { return word(key); }
    std::string_view sign_text(token relation) const { return store_.config.token_text(relation); }

    const knowledge& store_;
    std::string& text_;
};

} // namespace

std::string expr_text(const knowledge& store, const expr& whole) {
    // The expression is passed as a list of one, so a lone picture gives an empty text.
    return expr_items_text(store, {&whole, 1});
}

std::string expr_items_text(const knowledge& store, std::span<const expr> items) {
    std::string text;
    printer(store, text).print_items(items);
    return text;
}

std::string quoted_text(const knowledge& store, std::span<const expr> items) {
    std::string text;
    for (const expr& item : items) {
        // Items are converted one at a time, so that one without a plain wording falls back on its
        // printed form alone and the others keep theirs. They are joined without commas, and only
        // the ends of the whole are trimmed.
        const auto plain = expr_list_text(store.kb, store.config, {&item, 1});
        text += plain ? *plain : expr_text(store, item);
    }
    return trim_blanks(text);
}

} // namespace zolt
