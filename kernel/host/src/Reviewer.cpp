// The reviewer's name from the settings or the system, the review clock and comment ids.
#include <host/Reviewer.h>

#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

constexpr char kAuthorSetting[] = "Review/Author";
constexpr char kTimeVariable[] = "QXN_REVIEW_TIME";

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The account's full name comes first, then its login name; the USER variable serves only when the
// user database gave neither. The result can still be empty.
std::string systemName() {
  std::string name;
  if (const passwd* account = getpwuid(getuid()); account != nullptr) {
    if (account->pw_gecos != nullptr) {
      const std::string gecos = account->pw_gecos;
      // Without a comma, find returns npos and substr keeps the whole field; "Reviewer One,Room 4"
      // gives "Reviewer One".
      name = trimmed(gecos.substr(0, gecos.find(',')));
    }
    if (name.empty() && account->pw_name != nullptr)
      name = account->pw_name;
  }
  if (name.empty())
    if (const char* user = std::getenv("USER"); user != nullptr)
      name = user;
  return name;
}

}  // namespace

std::wstring ReviewAuthor() {
  std::string name = trimmed(BvHostSettings::instance().value(kAuthorSetting));
  if (name.empty())
    name = systemName();
  return bvFromUtf8(name);
}

bool IsReviewTime(const std::string& text) {
  // In the pattern, d stands for one decimal digit and any other character for itself; sizeof
  // counts the closing null, hence the minus 1.
  static constexpr char kPattern[] = "dddd-dd-ddTdd:dd:ddZ";
  // Equal lengths (20 characters) let one index walk both texts in the loop below.
  if (text.size() != sizeof(kPattern) - 1)
    return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters because isdigit is undefined for a negative char, such as a UTF-8 byte
    // where char is signed.
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i])
      return false;
  }
  return true;
}

std::string ReviewTimeNow() {
  if (const char* fixed = std::getenv(kTimeVariable); fixed != nullptr && IsReviewTime(fixed))
    return fixed;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string NewReviewCommentId() {
  // Seeded once per process, from two 32-bit draws joined into 64 bits; later calls continue the
  // same sequence.
  static std::mt19937_64 generator{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                   std::random_device{}()};
  char text[17] = {};
  // Zero padding keeps the length at 16, so 0xab becomes "00000000000000ab"; the 17th char holds
  // the closing null.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
  return text;
}
