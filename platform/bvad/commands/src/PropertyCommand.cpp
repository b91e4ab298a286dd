// CHPROP: changes the colour, linetype or line weight of the selected objects, one property at a
// time until Enter.
#include "HostCommands.h"

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>

#include <editor/CaseInsensitive.h>

#include <cmath>
#include <cwchar>
#include <optional>

namespace bvad_commands {

namespace {

// Changes properties of one fixed set of objects in a loop of questions. changePropertiesCommand
// takes the objects once, askProperty names the property, and askValue repeats its prompt until
// the parser for that property accepts the text. The accepted value goes to a change function,
// which applies it through editEach so that refusals are counted and reported. An empty optional
// means that the user gave no answer, at either level of questions.
enum class Property { Color, Linetype, LineWeight };

// The property to change; nothing for Enter or a cancelled prompt. A keyword is taken whole or
// by its capitals (C, LT, LW), in any case.
std::optional<Property> askProperty() {
  using bved_internal::equalsIgnoringCase;
  // Leaves only by a return: a wrong keyword prints the message and asks again.
  while (true) {
    BvString answer;
    if (bvedGetString(L"\nEnter property to change [Color/LType/LWeight]: ", answer) != RTNORM ||
        answer.empty())
      return std::nullopt;
    if (equalsIgnoringCase(answer, L"C") || equalsIgnoringCase(answer, L"Color"))
      return Property::Color;
    if (equalsIgnoringCase(answer, L"LT") || equalsIgnoringCase(answer, L"LType"))
      return Property::Linetype;
    if (equalsIgnoringCase(answer, L"LW") || equalsIgnoringCase(answer, L"LWeight"))
      return Property::LineWeight;
    bvutPrintf(L"\nInvalid option keyword.");
  }
}

// Asks prompt until parse takes the answer; nothing for Enter or a cancelled prompt.
template <typename Value, typename Parse>
std::optional<Value> askValue(const wchar_t* prompt, const wchar_t* refusal, Parse parse) {
  // An empty answer returns before parse is called, so the parsers are not given empty text from
  // here.
  while (true) {
    BvString answer;
    if (bvedGetString(prompt, answer) != RTNORM || answer.empty())
      return std::nullopt;
    // Tests whether there is a value, not what it is: colour index 0 and line weight 0 are
    // accepted.
    if (std::optional<Value> value = parse(answer))
      return value;
    // The refusal is a format string that gets the answer as its one argument. It may hold one
    // %ls, as the linetype text does, or none, in which case the argument is ignored; a literal
    // percent sign must be doubled.
    bvutPrintf(refusal, answer.c_str());
  }
}

std::optional<std::uint16_t> parseColorIndex(const BvString& text) {
  wchar_t* end = nullptr;
  const long index = std::wcstol(text.c_str(), &end, 10);
  // The whole text must be a number: "12" passes, "12a" stops at the a, and "abc" leaves end at
  // the start. A number too large for long comes back as the limit of long and fails the range
  // test.
  if (end == text.c_str() || *end != L'\0' || index < 0 || index > BvDb::kColorByLayer)
    return std::nullopt;
  return static_cast<std::uint16_t>(index);
}

std::optional<BvDbObjectId> parseLinetype(const BvString& name) {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  BvDbObjectPointer<BvDbLinetypeTable> table(database->linetypeTableId(), BvDb::kForRead);
  BvDbObjectId id;
  // A table that cannot be opened and a name it does not hold give the same refusal.
  if (!table || table->getAt(name.c_str(), id) != Bvad::eOk)
    return std::nullopt;
  return id;
}

std::optional<double> parseLineWeight(const BvString& text) {
  wchar_t* end = nullptr;
  const double weight = std::wcstod(text.c_str(), &end);
  // The finite test is needed because wcstod also reads "nan" and "inf", and NaN would pass the
  // comparison with 0. "0.35" is accepted, "-1" and "0.35mm" are not.
  if (end == text.c_str() || *end != L'\0' || !std::isfinite(weight) || weight < 0.0)
    return std::nullopt;
  return weight;
}

void changeColor(const BvArray<BvDbObjectId>& ids, std::uint16_t index) {
  editEach(ids, [index](BvDbObjectId id) {
    // An object that cannot be opened for write counts as a refusal, just like one that rejects
    // the index.
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    return entity && entity->setColorIndex(index) == Bvad::eOk;
  });
}

void changeLinetype(const BvArray<BvDbObjectId>& ids, BvDbObjectId linetype) {
  editEach(ids, [linetype](BvDbObjectId id) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    return entity && entity->setLinetype(linetype) == Bvad::eOk;
  });
}

// The objects without a line weight (the host's entities) are counted apart.
void changeLineWeight(const BvArray<BvDbObjectId>& ids, double weight) {
  // Captured by reference below; editEach has finished with the lambda before the count is read.
  int without = 0;
  editEach(ids, [weight, &without](BvDbObjectId id) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    if (!entity)
      return false;
    const Bvad::ErrorStatus status = entity->setLineWeight(weight);
    if (status == Bvad::eNotApplicable)
      ++without;
    // An object without a line weight is reported as done, or it would show up in both messages.
    // Of 5 objects, 2 without a weight and 1 locked, editEach reports 1 and the line below reports
    // 2.
    return status == Bvad::eOk || status == Bvad::eNotApplicable;
  });
  if (without > 0)
    bvutPrintf(L"\n%d object(s) have no line weight.", without);
}

}  // namespace

void changePropertiesCommand() {
  // Asked once, before the loop: objectsToEdit empties the pick-first set, so a call for each
  // property would make the user select again.
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  if (ids.isEmpty())
    return;
  // Ends when askProperty returns nothing. Changes already made in earlier rounds stay.
  while (const std::optional<Property> property = askProperty()) {
    switch (*property) {
      case Property::Color:
        // Enter at the value prompt changes nothing and leads back to the property question, not
        // out of the command.
        if (const auto index = askValue<std::uint16_t>(L"\nEnter new color index (0-256): ",
                                                       L"\nRequires a whole number from 0 to 256.",
                                                       parseColorIndex))
          changeColor(ids, *index);
        break;
      case Property::Linetype:
        if (const auto linetype =
                askValue<BvDbObjectId>(L"\nEnter linetype name: ",
                                       L"\nLinetype \"%ls\" is not in the drawing.", parseLinetype))
          changeLinetype(ids, *linetype);
        break;
      case Property::LineWeight:
        if (const auto weight =
                askValue<double>(L"\nEnter line weight: ",
                                 L"\nRequires a line weight of 0 or more.", parseLineWeight))
          changeLineWeight(ids, *weight);
        break;
    }
  }
}

}  // namespace bvad_commands
