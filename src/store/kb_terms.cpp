/*
 * Maps the definitions, expressions and values of a knowledge base to named terms, and reads and
 * writes them as one fact per line. The table of rt_term specialisations gives the types the names
 * and members of their saved form, so a change there changes the file format. Reading goes through
 * read_fact, which brings text values to the line break that values use. Writing puts a carriage
 * return before the line feeds of source texts, descriptors and the title. Facts of passing state
 * are checked for form and handed on empty.
 */
#include "store/kb_terms.h"

#include "platform/rt/term.h"
#include "store/strings.h"

namespace zolt {

// The records around the deepest expression are fewer than this, so what was saved always opens.
static_assert(max_expr_depth + 16 <= rt_max_term_depth);

// One line for each type; the formatter would spread each over four.
// clang-format off
template <> constexpr auto rt_term<truth> = rt_names("true", "false", "unknown", "unsolveable");
template <> constexpr auto rt_term<source::question> = rt_record("question");
template <> constexpr auto rt_term<source::rule> = rt_record("rule", &source::rule::number);
template <> constexpr auto rt_term<source::assign> = rt_record("assign", &source::assign::section);
template <> constexpr auto rt_term<source::alien> = rt_record("alien");

// Serves the constants that save a value and then its position; they differ only in type and name.
template <class T> constexpr auto constant_term(std::string_view name) { return rt_record(name, &T::value, &T::position); }
template <class T> constexpr auto binary_term(std::string_view name) { return rt_record(name, &T::left, &T::right); }

// No name is given for expr or, further down, for rule_item: each only stands around its node,
// whose alternatives have terms of their own.
template <> constexpr auto rt_term<expr> = rt_wrapper(&expr::node);
template <> constexpr auto rt_term<ex::c_var> = rt_record("c_var", &ex::c_var::name, &ex::c_var::position);
template <> constexpr auto rt_term<ex::c_int> = constant_term<ex::c_int>("c_int");
template <> constexpr auto rt_term<ex::c_float> = constant_term<ex::c_float>("c_float");
template <> constexpr auto rt_term<ex::c_str> = constant_term<ex::c_str>("c_str");
template <> constexpr auto rt_term<ex::c_bool> = constant_term<ex::c_bool>("c_bool");
template <> constexpr auto rt_term<ex::c_pic> = rt_record("c_pic", &ex::c_pic::operand);
template <> constexpr auto rt_term<ex::not_> = rt_record("not_", &ex::not_::operand);
template <> constexpr auto rt_term<ex::monmin> = rt_record("monmin", &ex::monmin::operand);
template <> constexpr auto rt_term<ex::or_> = binary_term<ex::or_>("or_");
template <> constexpr auto rt_term<ex::and_> = binary_term<ex::and_>("and_");
template <> constexpr auto rt_term<ex::plus> = binary_term<ex::plus>("plus");
template <> constexpr auto rt_term<ex::minus> = binary_term<ex::minus>("minus");
template <> constexpr auto rt_term<ex::mult> = binary_term<ex::mult>("mult");
template <> constexpr auto rt_term<ex::div> = binary_term<ex::div>("div");
template <> constexpr auto rt_term<ex::rel> = rt_record("rel", &ex::rel::left, &ex::rel::relation, &ex::rel::right);
template <> constexpr auto rt_term<ex::c_func> = rt_record("c_func", &ex::c_func::name, &ex::c_func::position, &ex::c_func::arguments);
template <> constexpr auto rt_term<ex::nl> = rt_record("nl");

template <> constexpr auto rt_term<option> = rt_record("option", &option::name, &option::text);
template <> constexpr auto rt_term<rule_item> = rt_wrapper(&rule_item::node);
template <> constexpr auto rt_term<rule::exp> = rt_record("exp", &rule::exp::value);
template <> constexpr auto rt_term<rule::boolexp> = rt_record("boolexp", &rule::boolexp::value);
template <> constexpr auto rt_term<rule::str> = rt_record("str", &rule::str::value);
template <> constexpr auto rt_term<rule::opt> = rt_record("opt", &rule::opt::value);
template <> constexpr auto rt_term<rule::boolmenu> = rt_record("boolmenu", &rule::boolmenu::options);
template <> constexpr auto rt_term<rule::boolfacts> = rt_record("boolfacts", &rule::boolfacts::rules);
// One partial specialisation serves every V, so a conditional item is saved under the same name
// whatever kind of value it holds.
template <class V> constexpr auto rt_term<rule::if_<V>> = rt_record("if_", &rule::if_<V>::value, &rule::if_<V>::condition);

// Names are tied to the enumerators by position alone, so this list has to keep the order of the
// enum, as the one for truth does.
template <> constexpr auto rt_term<par_type> = rt_names("fact", "number", "phrase", "category", "dummy");
template <> constexpr auto rt_term<no_range> = rt_record("none");
template <> constexpr auto rt_term<legal_range> = rt_record("range", &legal_range::low, &legal_range::high);
template <> constexpr auto rt_term<def::fact> = rt_record("fact", &def::fact::rules);
template <> constexpr auto rt_term<def::number> = rt_record("number", &def::number::range, &def::number::rules);
template <> constexpr auto rt_term<def::phrase> = rt_record("phrase", &def::phrase::rules);
template <> constexpr auto rt_term<def::category> = rt_record("category", &def::category::options, &def::category::rules);

template <> constexpr auto rt_term<act::display> = rt_record("display", &act::display::text);
template <> constexpr auto rt_term<act::refer> = rt_record("refer", &act::refer::section, &act::refer::position);
template <> constexpr auto rt_term<act::refer_par> = rt_record("refer_par", &act::refer_par::parameter, &act::refer_par::position);
template <> constexpr auto rt_term<act::call> = rt_record("call", &act::call::procedure, &act::call::position, &act::call::arguments);
template <> constexpr auto rt_term<act::quit> = rt_record("quit");
template <> constexpr auto rt_term<act::exit> = rt_record("exit");
template <> constexpr auto rt_term<act::chain> = rt_record("chain", &act::chain::file);
// The name is shared with source::assign, which has one member in place of these three. The type
// that is expected at that point tells the two apart.
template <> constexpr auto rt_term<act::assign> = rt_record("assign", &act::assign::parameter, &act::assign::position, &act::assign::value);

template <> constexpr auto rt_term<vars> = rt_record("vars", &vars::source, &vars::name, &vars::descriptor, &vars::explanation,
                                                     &vars::question, &vars::type, &vars::definition, &vars::picture);
template <> constexpr auto rt_term<evalue> = rt_record("evalue", &evalue::name, &evalue::value, &evalue::source);
template <> constexpr auto rt_term<paragraph> = rt_record("paragraph", &paragraph::section, &paragraph::number,
                                                          &paragraph::condition, &paragraph::actions);
template <> constexpr auto rt_term<section> = rt_record("section", &section::source, &section::name, &section::title);
template <> constexpr auto rt_term<title_fact> = rt_record("title", &title_fact::text);
template <> constexpr auto rt_term<mem> = rt_record("mem", &mem::key, &mem::text);
// clang-format on

namespace {

// What these facts hold is of no use to the program, so each is read as any well-formed term, which
// is enough to find a damaged one, and dropped.
constexpr auto state_kinds =
    rt_names("environment", "int_env", "textposition", "res_str", "checkerrorposition",
             "rd_str_state", "session", "kb_modified");

// The format has a carriage return before each line break of the texts that the user typed.
std::string with_crlf(std::string_view text) {
    // Expects line feeds alone, as the texts of kb_facts have them. A text that already held the
    // pair would come out with two carriage returns before the line feed.
    return replace_char(text, '\n', "\r\n");
}

// Older versions kept a line break in a value as it came, so a text that a string constant gave has
// a line feed alone there.
template <class Fact>
void read_fact(rt_term_scanner& in, Fact& fact) {
    rt_read_fact(in, fact);
    // Only an evalue that holds a string is changed. For another kind of fact, a truth or a
    // number, one of the two pointers is null and the fact stays as read. A break that already is
    // the pair comes out the same, so reading a value again adds nothing.
    auto* value = std::get_if<evalue>(&fact);
    if (auto* text = value ? std::get_if<std::string>(&value->value) : nullptr)
        *text = text_value(*text);
}

} // namespace

// Each fact is handed over as soon as its line is read. When a later line raises an error, add has
// already had the facts before it, so a caller that wants all or nothing must undo them itself.
void read_kb_terms(std::string_view text, const std::function<void(kb_fact&&)>& add) {
    for (rt_term_scanner in(text); in.next_line();) {
        // The name is looked at before anything is consumed, because the variant below has no
        // alternative for these kinds and could not take them.
        if (std::ranges::count(state_kinds, in.peek_name()) > 0) {
            in.skip_term();
            in.end_line();
            // The caller still gets a call for such a line, though with nothing of its content.
            add(state_fact{});
            continue;
        }
        // This is kb_fact without state_fact, which has no term. Being a different variant type,
        // it cannot be passed on whole, so the visit moves out the alternative it holds and lets
        // that convert to a kb_fact.
        std::variant<vars, evalue, paragraph, section, title_fact, mem> fact;
        read_fact(in, fact);
        std::visit([&](auto& held) { add(std::move(held)); }, fact);
    }
}

// Facts are read straight into the new last element. An error leaves the function before it
// returns, so the caller gets every fact or none, unlike with read_kb_terms.
std::vector<value_fact> read_value_terms(std::string_view text) {
    std::vector<value_fact> facts;
    for (rt_term_scanner in(text); in.next_line();)
        read_fact(in, facts.emplace_back());
    return facts;
}

// Works on a copy, so the definition in memory keeps its line feeds alone. Only the source and the
// descriptor are converted; the other members are written as they stand.
void write_kb_term(std::string& out, const vars& fact) {
    vars written = fact;
    written.source = with_crlf(fact.source);
    written.descriptor = with_crlf(fact.descriptor);
    rt_write_fact(out, written);
}

// Written without with_crlf, since a text value already holds its breaks as carriage return and
// line feed, and converting it would double the carriage return.
void write_kb_term(std::string& out, const evalue& fact) {
    rt_write_fact(out, fact);
}

void write_kb_term(std::string& out, const paragraph& fact) {
    rt_write_fact(out, fact);
}

// The members are given in the order of the struct, and only the source is converted.
void write_kb_term(std::string& out, const section& fact) {
    rt_write_fact(out, section{with_crlf(fact.source), fact.name, fact.title});
}

void write_kb_term(std::string& out, const title_fact& fact) {
    rt_write_fact(out, title_fact{with_crlf(fact.text)});
}

void write_kb_term(std::string& out, const mem& fact) {
    rt_write_fact(out, fact);
}

} // namespace zolt
