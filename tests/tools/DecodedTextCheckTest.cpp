// The check of a data file's text without a document gives the parse's own verdict on every
// input, the parse's leniencies and limits included.
#include "DecodedTextCheck.h"

#include <store/datafile/DataFile.h>

#include <json/writer.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth, const std::string& inner) {
  return std::string(static_cast<std::size_t>(depth), '[') + inner +
         std::string(static_cast<std::size_t>(depth), ']');
}

TEST(DecodedTextCheckTest, AnswersAsTheParseOnEdgeInputs) {
  using namespace std::string_literals;
  const std::string cases[] = {
      // roots, blanks, a byte order mark and what may follow the value
      "[]",
      "[{}]",
      " \t\r\n[{}] \n",
      "\xEF\xBB\xBF[{}]",
      "\xEF\xBB\xBF",
      "",
      " ",
      "{}",
      "null",
      "true",
      "1",
      "\"text\"",
      "[{}] x",
      "[{}][]",
      "[{}],",
      "[{}]\0trailing"s,
      "[{}\0]"s,
      "[1]",
      "[{}, []]",
      "[null]",
      "[[{}]]",
      // comments, where they may stand and where they may not
      "/* a */ [ /* b */ {} /* c */ ] // d",
      "[{}] /* open",
      "[{}] /*/",
      "[{}] /",
      "[{}] /x",
      "//\n[{}]",
      "[/**/]",
      "[{}/**/,{}]",
      "[{} /**/ ]",
      "'/ c\n[]",
      "#[]",
      "{\"a\":1 /**/ , \"b\":2}",
      "[{\"a\":1 /**/ 2 \"b\":3}]",
      "[{\"a\":1 /**/ @ \"b\":3}]",
      "[{\"a\":1 /**/ }]",
      "[{/**/\"a\"/**/:/**/1}]",
      "[{\"a\" /**/ : 1}]",
      // objects: separators, empty names, trailing commas, repeated names
      "[{\"a\":1,}]",
      "[{\"\":1,}]",
      "[{\"a\":1}",
      "[{\"a\" 1}]",
      "[{a:1}]",
      "[{1:1}]",
      "[{\"a\":1,\"a\":2}]",
      "[{'a':1}]",
      "[{\"a\":1 \"b\":2}]",
      "[{,}]",
      "[{\"a\":}]",
      // arrays
      "[1,]",
      "[,1]",
      "[1 2]",
      "[1,,2]",
      "[",
      "]",
      "[}",
      // numbers
      "[0]",
      "[-0]",
      "[007]",
      "[-]",
      "[+]",
      "[+5]",
      "[-.5]",
      "[.5]",
      "[1.]",
      "[1.e5]",
      "[1e]",
      "[1e+]",
      "[-e5]",
      "[1e5]",
      "[1E-5]",
      "[1.5e+300]",
      "[1e308]",
      "[1e309]",
      "[-1e999]",
      "[1e-400]",
      "[1e-310]",
      "[4.9e-324]",
      "[2.2250738585072014e-308]",
      "[1.7976931348623157e308]",
      "[1.8e308]",
      "[18446744073709551616]",
      "[-9223372036854775809]",
      "[" + std::string(308, '9') + "]",
      "[" + std::string(310, '9') + "]",
      "[0." + std::string(400, '0') + "1e400]",
      "[1.5.3]",
      "[1-2]",
      "[-Infinity]",
      "[NaN]",
      "[Infinity]",
      "[+I]",
      "[0x10]",
      // literals
      "[true,false,null]",
      "[tru]",
      "[nul]",
      "[True]",
      "[truex]",
      // strings: escapes, control characters, stray bytes and surrogates
      "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]",
      "[\"\\a\"]",
      "[\"\\u00e9\"]",
      "[\"\\u00G9\"]",
      "[\"\\u12\"]",
      "[\"\\ud83d\\ude00\"]",
      "[\"\\ud83d\"]",
      "[\"\\ud83dx\\ude00\"]",
      "[\"\\ud83d\\u0041\"]",
      "[\"\\ude00\"]",
      "[\"\\ud83d\\ude0\"]",
      "[\"a\tb\nc\"]",
      "[\"\x01\x1f\"]",
      "[\"\xff\xfe\"]",
      "[\"\xc3\"]",
      "[\"a\0b\"]"s,
      "[\"open]",
      "[\"\\\"]",
      "[{\"\\u0000\":1,}]",
      "[{\"\\q\":1}]",
      // nesting up to the limit and beyond it
      nested(1000, ""),
      nested(1001, ""),
      nested(999, "1"),
      nested(1000, "1"),
      nested(999, "{}"),
      nested(999, "{\"a\":1}"),
      nested(2000, ""),
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(CheckDecodedText(text), ParseDataDocument(text).status)
        << "\"" << text.substr(0, 60) << "\" (" << text.size() << " bytes)";
  }
}

// A document as the store writes it, and the same with one byte off at a few places.
TEST(DecodedTextCheckTest, AnswersAsTheParseOnAWrittenDocument) {
  Json::Value notes(Json::arrayValue);
  for (int i = 0; i < 20; ++i) {
    Json::Value note(Json::objectValue);
    note["noteType"] = "QXNoteLine";
    note["localId"] = std::to_string(i);
    note["content"]["ptend"] = std::to_string(i * 0.25) + ",-1e-3,0";
    note["content"]["text"] = "\xEC\x9D\xB4\xEB\xA6\x84 \"q\"\t\\";
    note["scale"] = i * -1.5e-7;
    notes.append(note);
  }
  const std::string text = Json::FastWriter().write(notes);
  EXPECT_EQ(CheckDecodedText(text), DataReadStatus::kOk);
  for (const std::size_t at : {std::size_t{0}, text.size() / 3, text.size() / 2, text.size() - 2}) {
    for (const char replacement : {'}', ',', '"', '\\', '\0'}) {
      std::string changed = text;
      changed[at] = replacement;
      EXPECT_EQ(CheckDecodedText(changed), ParseDataDocument(changed).status)
          << "byte " << at << " made " << static_cast<int>(replacement);
    }
  }
}

}  // namespace
