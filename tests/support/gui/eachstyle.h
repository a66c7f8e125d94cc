#pragma once
// A window test that runs once under each style Debian ships for the
// toolkit, on a small current lottery; a style that is not installed is
// skipped and named.
#include "support/core/chartcells.h"
#include "support/core/testhome.h"
#include "support/gui/desktoppalettes.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"

#include <gtest/gtest.h>
#include <optional>

namespace corvessa::test {

class UnderEachStyle : public ::testing::TestWithParam<DebianStyle> {
 protected:
  void SetUp() override {
    if (const QString missing = missingStyle(GetParam()); !missing.isEmpty())
      GTEST_SKIP() << missing.toStdString();
    style_.emplace(QString::fromLatin1(GetParam().name));
    home.writeLottery("L", draws(60));
    home.selectLottery("L");
  }
  void TearDown() override { destroyAllWindows(); }

  TestHome home;
  FakePlatform platform;

 private:
  std::optional<DesktopStyle> style_;
};

// The suite's tests once for each style, named after it.
#define CORVESSA_UNDER_EACH_STYLE(suite)                                                                         \
  INSTANTIATE_TEST_SUITE_P(Styles, suite, ::testing::ValuesIn(::corvessa::test::debianStyles()),               \
                           [](const auto &info) { return ::corvessa::test::testName(info.param); })

}  // namespace corvessa::test
