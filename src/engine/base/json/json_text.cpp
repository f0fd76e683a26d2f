/*
 * Converts between JSON text and Json values. Parsing feeds the events of nlohmann's SAX parser to
 * a Builder, which keeps the unfinished containers on a stack and attaches a value to its parent
 * once it is complete. Writing walks the value recursively and appends to a single string, with
 * the nesting depth deciding the indentation. Integers and reals stay distinct in both directions.
 */
#include "engine/base/json/json.h"
#include "engine/base/text/text.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <limits>

namespace engine {
namespace {

/// Builds a `Json` from the parser's events. The names are those that the parser calls.
class Builder {
public:
    bool null() { return Add(Json()); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    bool number_unsigned(uint64_t number) {
        // Integers above the int64_t maximum are kept as doubles, at the cost of exact digits:
        // 9223372036854775808 is the first.
        return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }
    bool start_object(size_t) { return Open(Json::Members()); }
    bool end_object() { return Close(); }
    bool key(std::string& name) {
        // The null holds the place until the value arrives, when Add overwrites the last member.
        // Repeated keys are appended as they come.
        open.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }

    // The parser's own message quotes the input, which may be a secret.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) {
        errorPosition = position;
        return false;
    }

    Json result;
    size_t errorPosition = 0;

private:
    // Puts a complete value where it belongs: the root when no container is open, else the end of
    // the innermost array or the last key of the innermost object. Returning true tells the parser
    // to go on.
    bool Add(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().IsArray())
            open.back().AsArray().push_back(std::move(value));
        else
            open.back().AsObject().back().second = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // Checked before pushing, so 64 containers may be open at once and the 65th throws. The
        // limit also bounds the recursion of Writer on parsed values.
        if (open.size() == Json::maxDepth)
            throw JsonError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Moved out before the pop, so that Add sees the parent as the innermost container.
        Json finished = std::move(open.back());
        open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Json> open;
};

class Writer {
public:
    explicit Writer(int indent) : indent(indent) {}

    void Write(const Json& json) {
        if (json.IsNull())
            text += "null";
        else if (json.IsBool())
            text += json.AsBool() ? "true" : "false";
        else if (json.IsInteger())
            fmt::format_to(std::back_inserter(text), "{}", json.AsInteger());
        else if (json.IsNumber())
            WriteReal(json.AsNumber());
        else if (json.IsText())
            WriteText(json.AsText());
        else if (json.IsArray())
            WriteItems('[', json.AsArray(), ']');
        else
            WriteItems('{', json.AsObject(), '}');
    }

    std::string text;

private:
    void Write(const std::pair<std::string, Json>& member) {
        WriteText(member.first);
        text += indent ? ": " : ":";
        Write(member.second);
    }

    void WriteReal(double number) {
        const size_t start = text.size();
        fmt::format_to(std::back_inserter(text), "{}", number);
        // The real 2 is formatted as "2" and would read back as an integer, so it becomes "2.0";
        // "1e+20" already reads as a real. The search starts at this number, not at earlier text.
        if (text.find_first_of(".e", start) == std::string::npos)
            text += ".0";
    }

    void WriteText(const std::string& value) {
        // Broken UTF-8 is decoded and encoded again first; the recursion ends because that result
        // is expected to be valid.
        if (!IsValidUtf8(value))
            return WriteText(EncodeUtf8(DecodeUtf8(value)));
        text += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\')
                text += {'\\', c};
            else if (c == '\n')
                text += "\\n";
            else if (static_cast<uint8_t>(c) < 0x20)
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                text += c;
        }
        text += '"';
    }

    void WriteItems(char opening, const auto& items, char closing) {
        text += opening;
        ++depth;
        for (const auto& item : items) {
            // Compares addresses, not values, so an item equal to the first still gets its comma.
            if (&item != &items.front())
                text += ',';
            BreakLine();
            Write(item);
        }
        --depth;
        // An empty container stays "[]" or "{}" even when indenting.
        if (!items.empty())
            BreakLine();
        text += closing;
    }

    void BreakLine() {
        if (indent)
            text.append("\n").append(depth * indent, ' ');
    }

    size_t indent;
    size_t depth = 0;
};

} // namespace

Json Json::Parse(std::string_view text) {
    // The parser takes a NUL for the end of the text and would accept whatever follows it.
    const size_t nul = text.find('\0');
    Builder builder;
    // A NUL short-circuits the parser, and its own position is then reported.
    if (nul != text.npos || !nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
        const std::string_view before = text.substr(0, nul != text.npos ? nul : builder.errorPosition);
        // Without a newline rfind gives npos, and adding 1 wraps to 0, so the column counts from
        // the start of the text. If 12 characters precede and the last newline is at index 9, the
        // column is 2.
        throw JsonError(fmt::format("not valid JSON at line {}, column {}", std::ranges::count(before, '\n') + 1,
                                    before.size() - (before.rfind('\n') + 1)));
    }
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    Writer writer(indent);
    writer.Write(*this);
    return std::move(writer.text);
}

} // namespace engine
