// The host's data file encoding: round trip, and that every changed byte is caught.
#include "StoreTestSupport.h"

#include <bvad/BvHostSettings.h>
#include <bvad/QxGlSystem.h>

namespace {

using NoteServiceEncodingTest = StoreTest;

// Decodes a whole file (header then body) the way the data file reader does.
bool decodeFile(const std::string& file, std::string& text) {
  // The service is dereferenced without a null check, so both helpers need it switched on.
  const CQxNoteService& service = *bvNoteService();
  std::string key;
  const std::size_t headerSize = CQxNoteService::kHeaderSize;
  // The size is tested first because substr would quietly return a shorter header. The key comes
  // out of the header and is needed for the body.
  if (file.size() < headerSize || !service.KeyFromHeader(file.substr(0, headerSize), key))
    return false;
  return service.DecodeBody(file.substr(headerSize), key, text);
}

std::string encodeFile(const std::string& text) {
  const CQxNoteService& service = *bvNoteService();
  std::string header, key, body;
  // Has to run before EncodeBody, which needs the key that belongs to this header.
  EXPECT_TRUE(service.NewHeaderAndKey(header, key));
  EXPECT_EQ(header.size(), CQxNoteService::kHeaderSize);
  EXPECT_TRUE(service.EncodeBody(text, key, body));
  return header + body;
}

TEST_F(NoteServiceEncodingTest, RoundTripGivesTheTextBack) {
  // The explicit length 5 keeps the text that starts with a zero byte from ending there.
  for (const std::string& text : {std::string(), std::string("[]\n"),
                                  std::string("\0\r\n\x1a\xff", 5), std::string(100000, 'x')}) {
    std::string decoded;
    ASSERT_TRUE(decodeFile(encodeFile(text), decoded));
    EXPECT_EQ(decoded, text);
  }
}

TEST_F(NoteServiceEncodingTest, EveryChangedByteOfHeaderOrBodyIsCaught) {
  const std::string file = encodeFile("[{\"localId\":\"1\"}]\n");
  for (std::size_t i = 0; i < file.size(); ++i) {
    // The masks flip the lowest bit, the highest bit and all bits. XOR with a non-zero mask always
    // changes the byte, so no round tests the unchanged file.
    for (const unsigned char flip : {0x01, 0x80, 0xff}) {
      std::string changed = file;
      changed[i] = static_cast<char>(changed[i] ^ flip);
      std::string text;
      EXPECT_FALSE(decodeFile(changed, text)) << "byte " << i << " flipped with " << int(flip);
    }
  }
}

TEST_F(NoteServiceEncodingTest, TruncatedOrExtendedFilesAreCaught) {
  const std::string file = encodeFile("[1,2,3]\n");
  std::string text;
  EXPECT_FALSE(decodeFile(file.substr(0, file.size() - 1), text));
  EXPECT_FALSE(decodeFile(file + "x", text));
  // A bare header is refused, yet an encoded empty text decodes, so even an empty text has to
  // produce some body bytes.
  EXPECT_FALSE(decodeFile(file.substr(0, CQxNoteService::kHeaderSize), text));
  std::string key;
  EXPECT_FALSE(bvNoteService()->KeyFromHeader(file.substr(0, 5), key));
}

TEST_F(NoteServiceEncodingTest, AnotherHostSecretCannotDecode) {
  const std::string file = encodeFile("[]\n");
  BvHostSettings::instance().setValue("NoteService/Secret", "another secret");
  std::string text;
  EXPECT_FALSE(decodeFile(file, text));
  // Encoding under the new secret works, so the refusal above comes from the changed secret and
  // not from a service that stopped working.
  const std::string withSecret = encodeFile("[]\n");
  EXPECT_TRUE(decodeFile(withSecret, text));
}

TEST_F(NoteServiceEncodingTest, FreshHeadersDiffer) {
  // The same text is encoded twice, and the files already differ in their first eight bytes.
  EXPECT_NE(encodeFile("[]\n").substr(0, 8), encodeFile("[]\n").substr(0, 8));
}

TEST_F(NoteServiceEncodingTest, ViewerServiceIsAbsentWhenSwitchedOff) {
  EXPECT_NE(bvNoteService(), nullptr);
  for (const char* off : {"off", "0", "OFF"}) {
    BvHostSettings::instance().setValue("ViewerService/Enabled", off);
    EXPECT_EQ(bvNoteService(), nullptr) << off;
  }
  BvHostSettings::instance().setValue("ViewerService/Enabled", "on");
  EXPECT_NE(bvNoteService(), nullptr);
  // The setting was just turned on again, so here it is this switch that takes the service away.
  CQxGlSystem::instance()->setViewerServiceEnabled(false);
  EXPECT_EQ(CQxGlSystem::instance()->viewerService(), nullptr);
}

}  // namespace
