#include "files/text_format.h"

#include "language/parser.h"

namespace zolt {
namespace {

constexpr std::size_t delimiter_length = 2;
constexpr std::string_view neutral_delimiter = "##";

bool is_blank(std::string_view text) {
    return rt_str_next_token(text).empty();
}

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// The prefixes of the three kinds of block, which the definition file can change.
class prefixes {
public:
    explicit prefixes(const config_facts& config)
        : rows_{{{object_kind::parameter, config.msg_text("main_parmfront")},
                 {object_kind::section, config.msg_text("main_sektfront")},
                 {object_kind::title, config.msg_text("main_titlfront")}}} {}

    /// With its line end; nothing for a kind without a prefix.
    std::string prefix_line(object_kind kind) const {
        const std::string& prefix = std::ranges::find(rows_, kind, &row::kind)->prefix;
        return prefix.empty() ? "" : prefix + '\n';
    }

    /// The kind whose prefix the text begins with, whatever the length of that prefix.
    std::optional<object_kind> announced_by(std::string_view text) const {
        for (const auto& [kind, prefix] : rows_) {
            if (!prefix.empty() && text.starts_with(prefix))
                return kind;
        }
        return std::nullopt;
    }

    /// The first delimiter line of the text, as a part of it; empty when there is none.
    std::string_view find_delimiter_line(std::string_view text) const {
        while (!text.empty()) {
            if (const std::string_view line = take_line(text); is_delimiter_line(line))
                return line;
        }
        return {};
    }

private:
    struct row {
        object_kind kind;
        std::string prefix;
    };

    bool is_delimiter_line(std::string_view line) const {
        return line.starts_with(neutral_delimiter) || std::ranges::any_of(rows_, [&](const row& r) {
                   return line.starts_with(r.prefix) && rt_length(r.prefix) == delimiter_length;
               });
    }

    std::array<row, 3> rows_;
};

std::optional<faulty_block> parse_block(kb_facts& kb, const config_facts& config, object_kind kind,
                                        std::string_view block) {
    auto parsed = parse_object(kb, config, kind, std::string(block));
    if (auto* error = std::get_if<parse_error>(&parsed))
        return faulty_block{kind, std::string(block), std::move(*error)};
    return std::nullopt;
}

// The first word of a block says what it is. The delimiter line before it only settles the doubtful
// cases: a title that begins like an object, and a damaged object, which would otherwise be taken
// for the title and lost at the next save.
std::optional<faulty_block> store_block(kb_facts& kb, const config_facts& config,
                                        std::optional<object_kind> announced,
                                        std::string_view block) {
    const std::optional<object_kind> kind = declared_kind(config, block);
    if (!kind && is_blank(block))
        return std::nullopt;

    auto fault =
        parse_block(kb, config, kind ? *kind : announced.value_or(object_kind::title), block);
    if (fault && announced == object_kind::title)
        return parse_block(kb, config, object_kind::title, block);
    return fault;
}

bool reads_back_as(object_kind kind, const config_facts& config, std::string_view text) {
    const std::optional<object_kind> declared = declared_kind(config, text);
    if (kind != object_kind::title)
        return declared == kind;
    kb_facts trial;
    return !declared || parse_block(trial, config, *declared, text).has_value();
}

struct object_text {
    object_kind kind;
    std::string_view name;
    std::string_view text;
};

template <class Object>
void append_by_name(std::vector<object_text>& objects, object_kind kind,
                    const fact_table<Object>& table) {
    for (const Object& object : table)
        objects.push_back({kind, object.name, object.source});
    std::ranges::stable_sort(std::span(objects).last(table.size()), {}, &object_text::name);
}

} // namespace

std::optional<faulty_block> read_text_kb(kb_facts& kb, const config_facts& config,
                                         std::string_view text) {
    const prefixes marks(config);
    for (std::string_view opening; !text.empty();) {
        const std::string_view closing = marks.find_delimiter_line(text);
        std::string_view block(text.begin(), closing.empty() ? text.end() : closing.begin());
        text.remove_prefix(block.size());
        take_line(text);
        if (!closing.empty() && !block.empty())
            block.remove_suffix(1);

        // A prefix of another length is no delimiter, but it still heads its block.
        std::optional<faulty_block> fault;
        if (const auto kind = marks.announced_by(block)) {
            take_line(block);
            fault = parse_block(kb, config, *kind, block);
        } else {
            fault = store_block(kb, config, marks.announced_by(opening), block);
        }
        if (fault)
            return fault;
        opening = closing;
    }
    return std::nullopt;
}

std::variant<std::string, unwritable_object> write_text_kb(const kb_facts& kb,
                                                           const config_facts& config) {
    std::vector<object_text> objects;
    if (kb.title && !is_blank(*kb.title))
        objects.push_back({object_kind::title, "", *kb.title});
    append_by_name(objects, object_kind::parameter, kb.parameters);
    append_by_name(objects, object_kind::section, kb.sections);

    const prefixes marks(config);
    std::string file;
    for (const auto& [kind, name, text] : objects) {
        const std::string_view line = marks.find_delimiter_line(text);
        if (!line.empty() || !reads_back_as(kind, config, text))
            return unwritable_object{kind, kb_name(name), std::string(line)};
        if (kind != object_kind::title)
            file += '\n';
        file.append(marks.prefix_line(kind)).append(text);
    }
    return file;
}

} // namespace zolt
