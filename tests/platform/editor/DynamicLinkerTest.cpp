// The dynamic linker's answers about a module: locked until it unlocks itself (and only then
// unloaded on request), multi-document aware once it says so, known by its appId.
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The messages quietModule has received, in order. The test empties it before loading the module.
std::vector<int> received;

int quietModule(int message, void*) {
  received.push_back(message);
  return 0;
}

// Answers other than 0 to the initialisation message, which the linker takes as a refusal. The 7
// has to come back in the error text.
int refusingModule(int message, void*) { return message == BvRx::kInitAppMsg ? 7 : 0; }

TEST(DynamicLinkerTest, AModuleIsLockedUntilItUnlocksItselfAndOnlyThenUnloaded) {
  BvRxDynamicLinker& linker = *bvrxDynamicLinker();
  received.clear();
  std::string error;
  ASSERT_TRUE(linker.addLinkedModule("quiet", &quietModule, error)) << error;
  void* appId = linker.appIdOf("quiet");
  ASSERT_NE(appId, nullptr);
  // The name is the key: a second load under it is refused, and the first module stays as it was.
  EXPECT_FALSE(linker.addLinkedModule("quiet", &quietModule, error));
  EXPECT_NE(error.find("already loaded"), std::string::npos) << error;

  EXPECT_TRUE(linker.isApplicationLocked(appId));
  EXPECT_FALSE(linker.isAppMDIAware(appId));
  EXPECT_FALSE(linker.unloadModule(appId)) << "a locked module stays";
  // The refused unload sent the module nothing. kUnloadAppMsg arrives just once, after it has been
  // unlocked.
  EXPECT_EQ(received, std::vector<int>{BvRx::kInitAppMsg});

  EXPECT_TRUE(linker.registerAppMDIAware(appId));
  EXPECT_TRUE(linker.isAppMDIAware(appId));
  EXPECT_TRUE(bvrxUnlockApplication(appId));
  EXPECT_FALSE(linker.isApplicationLocked(appId));
  EXPECT_TRUE(linker.unloadModule(appId));
  EXPECT_EQ(received, (std::vector<int>{BvRx::kInitAppMsg, BvRx::kUnloadAppMsg}));
  EXPECT_EQ(linker.appIdOf("quiet"), nullptr);

  // Nothing is answered for a module that is gone.
  EXPECT_FALSE(linker.isAppMDIAware(appId));
  // The appId of an unloaded module is answered with false and does not bring the module back.
  EXPECT_FALSE(linker.registerAppMDIAware(appId));
  EXPECT_FALSE(bvrxUnlockApplication(appId));
  EXPECT_FALSE(linker.unloadModule(appId));
}

TEST(DynamicLinkerTest, AModuleThatRefusesInitialisationIsNotKept) {
  std::string error;
  EXPECT_FALSE(bvrxDynamicLinker()->addLinkedModule("refusing", &refusingModule, error));
  EXPECT_NE(error.find("initialisation refused (entry point answered 7)"), std::string::npos)
      << error;
  // A refused module leaves no entry behind under its name.
  EXPECT_EQ(bvrxDynamicLinker()->appIdOf("refusing"), nullptr);
}

}  // namespace
