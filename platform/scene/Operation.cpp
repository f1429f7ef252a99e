/*
 * Converts bound operations between the text a scene file holds and a BoundOperation.
 * parseOperation drives a small Parser that walks the text once with an index, taking the
 * controller, a dot, the name and then optional arguments, each through value(). In the other
 * direction text() joins the parts, with literal() writing each argument in the form value()
 * reads. An argument's type comes from how it is written, not from the operation it is meant for.
 */
#include "platform/scene/Operation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ll {

const char* paramName(OpParam p) {
  switch (p) {
    case OpParam::Int: return "an integer";
    case OpParam::Float: return "a number";
    case OpParam::Bool: return "true or false";
    case OpParam::Text: return "a text";
  }
  return "?";
}

std::string literal(const OpArg& a) {
  if (auto* i = std::get_if<std::int32_t>(&a)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  if (auto* f = std::get_if<float>(&a)) {
    char buf[32];
    // Nine significant digits are enough to bring a float back exactly: 0.1f is written
    // 0.100000001. A 3 comes out as "3" and gets its point below, while 1e+20 needs none.
    std::snprintf(buf, sizeof buf, "%.9g", double(*f));
    std::string s = buf;
    // A float keeps its point, so that it reads back as a float.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
  }
  std::string out = "'";
  for (char c : std::get<std::string>(a)) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

// No arguments means no parentheses, so "A.b()" and "A.b" share the form "A.b".
std::string BoundOperation::text() const {
  std::string s = controller + "." + name;
  if (args.empty()) return s;
  s += "(";
  for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + literal(args[i]);
  return s + ")";
}

namespace {

bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Parser {
  std::string_view s;
  size_t i = 0;
  std::string& error;

  void spaces() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  bool ident(std::string& out) {
    size_t b = i;
    while (i < s.size() && isIdent(s[i])) ++i;
    out = std::string(s.substr(b, i - b));
    return !out.empty();
  }
  std::optional<OpArg> value() {
    spaces();
    if (i >= s.size()) return fail("an argument is missing");
    const char c = s[i];
    if (c == '\'' || c == '"') {
      const char quote = c;
      std::string out;
      for (++i; i < s.size() && s[i] != quote; ++i) {
        // A backslash takes the next character as it is, so \n is the letter n and not a line
        // break.
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        out += s[i];
      }
      if (i >= s.size()) return fail("a text is not closed");
      ++i;
      return OpArg{std::move(out)};
    }
    size_t b = i;
    while (i < s.size() && s[i] != ',' && s[i] != ')' && s[i] != ' ' && s[i] != '\t') ++i;
    const std::string_view tok = s.substr(b, i - b);
    if (tok == "true") return OpArg{true};
    if (tok == "false") return OpArg{false};
    // A point or an exponent makes a float, anything else an integer, so "3" is Int and "3.0"
    // Float. The whole token has to be used and to fit, which refuses "12px" and 3000000000.
    if (tok.find_first_of(".eE") == std::string_view::npos) {
      std::int32_t v = 0;
      auto [p, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), v);
      if (ec == std::errc() && p == tok.data() + tok.size()) return OpArg{v};
    } else {
      float v = 0;
      auto [p, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), v);
      if (ec == std::errc() && p == tok.data() + tok.size() && std::isfinite(v)) return OpArg{v};
    }
    return fail("'" + std::string(tok) + "' is not a number, true, false or a quoted text");
  }
  // Keeps the first message; parseOperation then puts the whole text in front of it.
  std::nullopt_t fail(std::string msg) {
    if (error.empty()) error = std::move(msg);
    return std::nullopt;
  }
};

}  // namespace

std::optional<BoundOperation> parseOperation(std::string_view text, std::string& error) {
  Parser p{text, 0, error};
  BoundOperation op;
  p.spaces();
  if (!p.ident(op.controller) || p.i >= text.size() || text[p.i] != '.') {
    error = "'" + std::string(text) + "' is not Controller.operation";
    return std::nullopt;
  }
  ++p.i;
  if (!p.ident(op.name)) {
    error = "'" + std::string(text) + "' names no operation after the dot";
    return std::nullopt;
  }
  p.spaces();
  if (p.i < text.size() && text[p.i] == '(') {
    ++p.i;
    p.spaces();
    if (p.i < text.size() && text[p.i] == ')') {
      ++p.i;
    } else {
      for (;;) {
        auto v = p.value();
        if (!v) {
          error = "'" + std::string(text) + "': " + error;
          return std::nullopt;
        }
        op.args.push_back(std::move(*v));
        p.spaces();
        if (p.i < text.size() && text[p.i] == ',') {
          ++p.i;
          continue;
        }
        if (p.i < text.size() && text[p.i] == ')') {
          ++p.i;
          break;
        }
        error = "'" + std::string(text) + "': expected ',' or ')'";
        return std::nullopt;
      }
    }
    p.spaces();
  }
  // Text left over after the operation is refused, such as the x in "A.b(1) x".
  if (p.i != text.size()) {
    error = "'" + std::string(text) + "': unexpected '" + std::string(text.substr(p.i)) + "'";
    return std::nullopt;
  }
  return op;
}

}  // namespace ll
