#include "platform/headless/Script.h"

#include <istream>
#include <ostream>
#include <sstream>

namespace ll {

namespace {

std::string rest(std::istringstream& in) {
  std::string r;
  std::getline(in, r);
  size_t b = r.find_first_not_of(" \t");
  return b == std::string::npos ? std::string() : r.substr(b);
}

bool parseFloat(const std::string& s, float& out) {
  try {
    size_t used;
    out = std::stof(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

bool parseInt(const std::string& s, std::int32_t& out) {
  try {
    size_t used;
    long v = std::stol(s, &used);
    if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return false;
    out = std::int32_t(v);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

int runScript(std::istream& script, HeadlessGame& game, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& msg) {
    err << "line " << number << ": " << msg << "\n";
    return 1;
  };
  // Before the first start, sets go to a store that the start then opens.
  auto ensureRunning = [&] {
    if (!game.running()) game.start();
  };
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    if (cmd.empty() || cmd[0] == '#') continue;
    try {
      if (cmd == "set") {
        std::string key, type;
        in >> key >> type;
        std::string value = rest(in);
        if (key.empty() || type.empty()) return fail("set needs KEY TYPE VALUE");
        std::string bad;
        game.editStore([&](SettingsStore& s) {
          if (type == "int") {
            std::int32_t v;
            if (parseInt(value, v)) s.setInt(key, v);
            else bad = "'" + value + "' is not an int";
          } else if (type == "float") {
            float v;
            if (parseFloat(value, v)) s.setFloat(key, v);
            else bad = "'" + value + "' is not a float";
          } else if (type == "string") {
            s.setString(key, value);
          } else {
            bad = "type must be int, float or string";
          }
        });
        if (!bad.empty()) return fail(bad);
      } else if (cmd == "tap") {
        std::string target = rest(in);
        if (target.empty()) return fail("tap needs a path or @Controller.operation");
        ensureRunning();
        if (target[0] == '@') game.tapOperation(target.substr(1));
        else game.tap(target);
      } else if (cmd == "back") {
        ensureRunning();
        game.back();
      } else if (cmd == "type") {
        ensureRunning();
        game.type(rest(in));
      } else if (cmd == "drag") {
        std::string path, xs, ys;
        in >> path >> xs >> ys;
        float x, y;
        if (path.empty() || !parseFloat(xs, x) || !parseFloat(ys, y)) return fail("drag needs PATH X Y");
        ensureRunning();
        game.drag(path, {x, y});
      } else if (cmd == "advance") {
        std::string s;
        in >> s;
        float secs;
        if (!parseFloat(s, secs) || secs < 0) return fail("advance needs SECONDS");
        ensureRunning();
        game.advance(secs);
      } else if (cmd == "close-for" || cmd == "clock-back") {
        std::string s;
        in >> s;
        auto d = parseDuration(s);
        if (!d) return fail("'" + s + "' is not a duration (like 90s, 5m, 2h, 7d, 1h30m)");
        ensureRunning();
        if (cmd == "close-for") game.closeGameFor(*d);
        else game.setClockBack(*d);
      } else if (cmd == "dump") {
        ensureRunning();
        out << game.dump() << "\n";
      } else {
        return fail("unknown command '" + cmd + "'");
      }
      if (!game.running() && cmd != "set") {
        // The game closed itself (the quit dialogue): nothing more can be done.
        std::string more;
        while (std::getline(script, more)) {
          ++number;
          std::istringstream m(more);
          std::string c;
          m >> c;
          if (!c.empty() && c[0] != '#' && c != "dump")
            return fail("the game has closed; '" + c + "' cannot be carried out");
          if (c == "dump") out << game.dump() << "\n";
        }
        return 0;
      }
    } catch (const std::exception& e) {
      return fail(e.what());
    }
  }
  return 0;
}

}  // namespace ll
