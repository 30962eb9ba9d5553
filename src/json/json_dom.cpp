/*
 * Turns JSON text into owned values and names element kinds for messages. parse lets simdjson
 * build a DOM inside a local parser, then toValue walks it recursively and copies strings, keys
 * and children, so the result stays valid once the parser is gone. toValue checks an element's
 * type before reading it, which the unchecked value_unsafe calls depend on.
 */
#include "json_dom.h"

namespace tabivo::json {

Value toValue(Element element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE: return Value();
    case element_type::BOOL: return Value(bool(element.get_bool().value_unsafe()));
    case element_type::INT64: return Value(std::int64_t(element.get_int64().value_unsafe()));
    // simdjson reports this type only for integers above 9223372036854775807; as a double they may
    // lose low digits.
    case element_type::UINT64: return Value(double(element.get_uint64().value_unsafe()));
    case element_type::DOUBLE: return Value(element.get_double().value_unsafe());
    case element_type::STRING: return Value(element.get_string().value_unsafe());
    case element_type::ARRAY: {
        // Keep the view in a variable: value_unsafe() refers into a temporary result.
        const DomArray source = element.get_array().value_unsafe();
        Array array;
        for (Element child : source)
            array.push_back(toValue(child));
        return Value(std::move(array));
    }
    case element_type::OBJECT: {
        const DomObject source = element.get_object().value_unsafe();
        Object object;
        // Fields are appended in document order, and a repeated key is kept, not merged.
        for (auto field : source)
            object.emplace_back(std::string(field.key), toValue(field.value));
        return Value(std::move(object));
    }
    }
    return Value();
}

std::optional<Value> parse(std::string_view text, std::string *error)
{
    simdjson::dom::parser parser;
    // simdjson may read past the end of its input, hence the padded copy.
    const simdjson::padded_string padded(text);
    Element root;
    if (const auto code = parser.parse(padded).get(root); code != simdjson::SUCCESS) {
        if (error)
            *error = simdjson::error_message(code);
        return std::nullopt;
    }
    return toValue(root);
}

const char *kindName(Element element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE: return "null";
    case element_type::BOOL: return "truth value";
    case element_type::INT64:
    case element_type::UINT64: return "integer";
    case element_type::DOUBLE: return "real";
    case element_type::STRING: return "text";
    case element_type::ARRAY: return "array";
    case element_type::OBJECT: return "object";
    }
    return "unknown";
}

} // namespace tabivo::json
