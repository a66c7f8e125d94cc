// A draw's label is never cut: in every tool window the column of labels is
// as wide as its widest label needs in the grid's font, where its designed
// width is too narrow (dates with a draw number, 202608120 and 20260812001),
// and exactly its designed width where that is enough (seven-digit labels).
#include "charts/framework/tool.h"
#include "gui/editor/draweditor.h"
#include "gui/frame/gridview.h"
#include "gui/frame/toolwindow.h"
#include "gui/toolwindows.h"
#include "support/core/testhome.h"
#include "support/gui/fakeplatform.h"
#include "support/gui/windows.h"
#include "tools/menus.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <cmath>
#include <gtest/gtest.h>

using namespace corvessa;

namespace {

// Draws labelled from `first` on, with a label of `widest` in the middle.
QByteArray labelledDraws(qint64 first, qint64 widest) {
  QByteArray file;
  for (int i = 0; i < 30; ++i) {
    const qint64 label = i == 12 ? widest : first + i;
    file += QByteArray::number(label) + ' ' + QByteArray::number(i % 10) + ' ' + QByteArray::number(i * 7 % 10) +
            ' ' + QByteArray::number(i * 3 % 10) + "\r\n";
  }
  return file;
}

// A column's width on the screen: the fixed column is the header down.
int shownWidth(GridView *view, int col) {
  if (col < view->gridModel()->fixedCols())
    return view->verticalHeader()->isVisible() ? view->verticalHeader()->width() : 0;
  return view->columnWidth(col - view->gridModel()->fixedCols());
}

// What a text needs to show whole: a pixel of margin each side and the grid line.
int neededWidth(const QFontMetricsF &metrics, const QString &text) {
  return int(std::ceil(metrics.horizontalAdvance(text))) + 2 * kCellTextMargin + 1;
}

class LabelColumns : public ::testing::Test {
 protected:
  void TearDown() override { test::destroyAllWindows(); }
  test::TestHome home;
  test::FakePlatform platform;
};

}  // namespace

TEST_F(LabelColumns, EveryWindowShowsEveryLabelWholeAndKeepsItsDesignForSevenDigits) {
  const struct {
    const char *name;
    QByteArray draws;
    bool longLabels;
  } histories[] = {
      {"seven-digit labels", labelledDraws(2026001, 2026100), false},
      {"nine-digit labels", labelledDraws(202608120, 202608199), true},
      // The widest label is neither the first nor the last, and its sign is wider than a blank.
      {"eleven-digit labels", labelledDraws(20260812001, -20260812099), true},
  };
  // Nine figures or more, after the sign place: only a label holds so many here.
  const QRegularExpression longLabel(QStringLiteral("^[ -]?[0-9]{9,}([:|]|$)"));
  int windowsWithLabels = 0;
  for (const auto &history : histories) {
    home.writeLottery("L", history.draws);
    home.selectLottery("L");
    for (const ToolEntry &tool : toolRegistry().entries()) {
      SCOPED_TRACE(tool.design.windowName.toStdString() + ", " + history.name);
      QPointer<ToolWindow> window =
          qobject_cast<ToolWindow *>(ToolWindows::instance().open(tool.design.windowName, platform));
      ASSERT_FALSE(window.isNull());
      ASSERT_TRUE(test::waitUntilOnScreen(window));
      GridView *view = window->gridView();
      const ResultGrid &grid = window->grid();
      const QFontMetricsF metrics(view->font());
      bool labels = false;
      for (int c = 0; c < grid.cols(); ++c) {
        const int designed = twipsToPixels(grid.shownColWidth(c));
        int widestLabel = 0;
        for (int r = 0; r < grid.rows(); ++r) {
          const QString text = grid.text(r, c);
          if (!longLabel.match(text).hasMatch())
            continue;
          labels = true;
          widestLabel = std::max(widestLabel, neededWidth(metrics, text));
          EXPECT_LE(neededWidth(metrics, text), shownWidth(view, c)) << "row " << r << ": " << text.toStdString();
        }
        // As wide as the widest label needs, and no wider; any other column as designed.
        EXPECT_EQ(shownWidth(view, c), std::max(designed, widestLabel)) << "column " << c;
      }
      EXPECT_EQ(labels, history.longLabels);
      windowsWithLabels += labels ? 1 : 0;
      window->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_TRUE(window.isNull());
    }
  }
  // Every window shows the draws' labels.
  EXPECT_EQ(windowsWithLabels, 2 * int(toolRegistry().entries().size()));
}

// The draw editor's Date column holds the longest of these labels whole, its
// sign too, without an ellipsis: it needs no widening.
TEST_F(LabelColumns, TheDrawEditorShowsLongLabelsWhole) {
  home.writeLottery("L", "202608120 8 9 5\r\n20260812001 9 0 4\r\n-20260812099 1 2 3\r\n");
  home.selectLottery("L");
  auto *editor = new DrawEditor(platform);
  editor->show();
  ASSERT_TRUE(test::waitUntilOnScreen(editor));
  QTableView *grid = editor->MSFlexGrid1;
  // The style's item text has a margin each side; the cell's right pixel is the grid line.
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  const QFontMetricsF metrics(grid->font());
  for (int r = 0; r < 3; ++r) {
    const QModelIndex cell = grid->model()->index(r, 0);
    const QString text = cell.data().toString();
    EXPECT_LE(metrics.horizontalAdvance(text), grid->visualRect(cell).width() - 1 - 2 * margin) << text.toStdString();
  }
}
