// A selection filter of the editor tests: drops circles, and records what it was handed.
#pragma once

#include <bvad/BvDbCircle.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdSSGetFilter.h>

#include <gtest/gtest.h>

#include <vector>

class CircleFilter : public BvEdSSGetFilter {
public:
  void ssgetAddFilter(int, BvEdSelectionSetService& service, const BvArray<BvDbObjectId>& added,
                      const BvArray<BvDbObjectId>&) override {
    handed.push_back(added.length());
    for (int i = added.length() - 1; i >= 0; --i) {
      BvDbObjectPointer<BvDbEntity> entity(added[i], BvDb::kForRead);
      if (entity && entity->isKindOf(BvDbCircle::desc())) {
        EXPECT_EQ(service.remove(i), Bvad::eOk);
      }
    }
    EXPECT_EQ(service.remove(added.length()), Bvad::eInvalidIndex);
  }
  std::vector<int> handed;
};
