/*
 * Keeps the failures, one-off actions and watcher a test sets up, in function-local statics shared
 * by every file, and answers the file layer's Check calls from them. detail::armed mirrors whether
 * anything is set up, so the inline Check in the header skips all of this when nothing is. On each
 * call, the watcher sees the operation first. Then at most one matching action runs, and then
 * every rule of the kind is counted down or matched, with the first error that comes being
 * returned. Clear resets it all, the remount flag included.
 */
#include "platform/files/Faults.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Text.h"
#include "platform/runtime/Unicode.h"

namespace files::faults {

namespace {

// A rule with countdown above 0 is counted and fires on its n-th operation whatever the path. A
// rule with countdown 0 fires on every operation whose path matches suffix.
struct Rule {
  Op op;
  int countdown;  // 0: every operation on the file
  std::string suffix;
  int errorNumber;
  bool lasting = false;  // once come, every operation fails
  bool anyOp = false;    // counts and fails opens, reads and writes alike
};

std::vector<Rule>& rules() {
  static std::vector<Rule> all;
  return all;
}

struct Action {
  Op op;
  std::string suffix;
  std::function<void()> action;
};

std::vector<Action>& actions() {
  static std::vector<Action> all;
  return all;
}

std::function<void(Op, const std::string&)>& watcher() {
  static std::function<void(Op, const std::string&)> watching;
  return watching;
}

bool& numbersLost() {
  static bool lost = false;
  return lost;
}

// Called after Check has removed rules and actions, so armed drops again once nothing is left.
void rearm() { detail::armed = !rules().empty() || !actions().empty() || watcher() != nullptr; }

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whether the path ends with the name, whose "*" matches any characters of
// one path component.
bool matches(const std::string& path, const std::string& name) {
  // The caller has uppercased both sides. For example, "UIT.TXT.*.TMP" matches
  // "/D/UIT.TXT.123.TMP": the rest "/D/UIT.TXT.123" holds "UIT.TXT." with no "/" after it.
  // "/D/UIT.TXT.x/y.TMP" fails. An empty name matches every path.
  const size_t star = name.find('*');
  if (star == std::string::npos) return endsWith(path, name);
  const std::string tail = name.substr(star + 1);
  if (!endsWith(path, tail)) return false;
  const std::string rest = path.substr(0, path.size() - tail.size());
  const std::string head = name.substr(0, star);
  const size_t at = rest.rfind(head);
  return at != std::string::npos && rest.find('/', at + head.size()) == std::string::npos;
}

}  // namespace

void FailNth(Op op, int n, int errorNumber) {
  // A count below 1 becomes 1, the next operation.
  rules().push_back({op, n < 1 ? 1 : n, {}, errorNumber});
  detail::armed = true;
}

void FailFrom(Op op, int n, int errorNumber) {
  rules().push_back({op, n < 1 ? 1 : n, {}, errorNumber, true});
  detail::armed = true;
}

void FailAllFrom(int n, int errorNumber) {
  rules().push_back({Op::Read, n < 1 ? 1 : n, {}, errorNumber, true, true});
  detail::armed = true;
}

// A lasting rule that has fired sits at countdown 0, so it no longer counts as pending.
bool Pending() {
  return std::any_of(rules().begin(), rules().end(), [](const Rule& rule) { return rule.countdown > 0; });
}

void FailOnFile(const std::string& nameSuffix, Op op, int errorNumber) {
  rules().push_back({op, 0, rt::UCase(nameSuffix), errorNumber});
  detail::armed = true;
}

void BeforeOnFile(const std::string& nameSuffix, Op op, std::function<void()> action) {
  actions().push_back({op, rt::UCase(nameSuffix), std::move(action)});
  detail::armed = true;
}

void Watch(std::function<void(Op op, const std::string& systemPath)> watching) {
  watcher() = std::move(watching);
  rearm();
}

// This flag does not arm Check; it is read only through NumbersLostOnRemount.
void LoseNumbersOnRemount() { numbersLost() = true; }

bool NumbersLostOnRemount() { return numbersLost(); }

void Clear() {
  numbersLost() = false;
  rules().clear();
  actions().clear();
  watcher() = nullptr;
  detail::armed = false;
}

void detail::Loading(const std::string& systemPath) {
  if (watcher()) watcher()(Op::Read, systemPath);
}

std::optional<Error> detail::Check(Op op, const std::string& systemPath) {
  if (watcher()) watcher()(op, systemPath);
  std::string upper = rt::UCase(rt::Utf8ToCp1252(systemPath));
  // The action is moved out and erased before it runs, and the loop then stops. So an action that
  // adds actions or does file operations itself meets no stale iterator.
  for (auto it = actions().begin(); it != actions().end(); ++it) {
    if (it->op == op && matches(upper, it->suffix)) {
      const std::function<void()> action = std::move(it->action);
      actions().erase(it);
      action();
      break;
    }
  }
  std::optional<Error> result;
  for (auto it = rules().begin(); it != rules().end();) {
    // An anyOp rule counts every kind but Lock, truncates included.
    const bool ofKind = it->op == op || (it->anyOp && op != Op::Lock);
    if (ofKind && it->countdown == 0 && matches(upper, it->suffix)) {
      if (!result) result = MakeError(it->errorNumber);
    } else if (ofKind && it->countdown > 0 && --it->countdown == 0) {
      if (!result) result = MakeError(it->errorNumber);
      // A lasting failure goes on as one on every file (every path ends
      // with the empty name).
      if (!it->lasting) {
        it = rules().erase(it);
        continue;
      }
    }
    ++it;
  }
  rearm();
  return result;
}

}  // namespace files::faults
