// The command line's prompts for points, distances, numbers and texts.
#include <bvad/BvEdPrompt.h>

#include <bvad/BvEdView.h>

#include <editor/PromptLoop.h>
#include <editor/TypedInput.h>
#include <ge/BvGeFinite.h>

using bved_internal::parseNumber;
using bved_internal::parseTypedPoint;
using bved_internal::runPrompt;
using Kind = BvEdInputEvent::Kind;

namespace {

std::optional<BvGePoint3d> anyUserPointOf(const BvEdInputEvent& event) {
  switch (event.kind) {
    case Kind::Point: return event.point;
    case Kind::MousePress: return BvEdView::current().wcsToUcs(event.point);
    case Kind::Word: return parseTypedPoint(event.text);
    default: return std::nullopt;
  }
}

// A point in user coordinates from a point, a mouse press or a typed point (relative ones from
// the last point); none when it is not finite in user or in world coordinates.
std::optional<BvGePoint3d> userPointOf(const BvEdInputEvent& event) {
  const std::optional<BvGePoint3d> point = anyUserPointOf(event);
  if (!point || !bvIsFinite(*point) || !bvIsFinite(BvEdView::current().ucsToWcs(*point)))
    return std::nullopt;
  return point;
}

// A point a prompt took becomes the last point.
void takeAsLastPoint(const BvGePoint3d& userPoint) {
  BvEdView::current().setLastPoint(BvEdView::current().ucsToWcs(userPoint));
}

std::optional<double> numberOf(const BvEdInputEvent& event) {
  if (event.kind == Kind::Number && bvIsFinite(event.number))
    return event.number;
  if (event.kind == Kind::Word)
    return parseNumber(event.text);
  return std::nullopt;
}

}  // namespace

int bvedGetPoint(const BvGePoint3d*, const wchar_t* prompt, BvGePoint3d& result) {
  return runPrompt(prompt, L"\nInvalid point.", false,
                   [&](const BvEdInputEvent& event) -> std::optional<int> {
                     if (event.kind == Kind::Enter)
                       return RTNONE;
                     const std::optional<BvGePoint3d> point = userPointOf(event);
                     if (!point)
                       return std::nullopt;
                     takeAsLastPoint(*point);
                     result = *point;
                     return RTNORM;
                   });
}

int bvedGetDist(const BvGePoint3d* basePoint, const wchar_t* prompt, double& result) {
  return runPrompt(prompt, L"\nRequires a distance or a second point.", false,
                   [&](const BvEdInputEvent& event) -> std::optional<int> {
                     if (event.kind == Kind::Enter)
                       return RTNONE;
                     if (const std::optional<double> number = numberOf(event)) {
                       result = *number;
                       return RTNORM;
                     }
                     if (basePoint == nullptr)
                       return std::nullopt;
                     const std::optional<BvGePoint3d> point = userPointOf(event);
                     if (!point || !bvIsFinite(basePoint->distanceTo(*point)))
                       return std::nullopt;
                     takeAsLastPoint(*point);
                     result = basePoint->distanceTo(*point);
                     return RTNORM;
                   });
}

int bvedGetReal(const wchar_t* prompt, double& result) {
  return runPrompt(prompt, L"\nRequires a number.", false,
                   [&](const BvEdInputEvent& event) -> std::optional<int> {
                     if (event.kind == Kind::Enter)
                       return RTNONE;
                     const std::optional<double> number = numberOf(event);
                     if (!number)
                       return std::nullopt;
                     result = *number;
                     return RTNORM;
                   });
}

int bvedGetString(const wchar_t* prompt, BvString& result) {
  return runPrompt(prompt, L"\nRequires a text.", true,
                   [&](const BvEdInputEvent& event) -> std::optional<int> {
                     if (event.kind == Kind::Enter) {
                       result.clear();
                       return RTNORM;
                     }
                     if (event.kind != Kind::Word)
                       return std::nullopt;
                     result = event.text;
                     return RTNORM;
                   });
}
