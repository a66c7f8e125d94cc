/*
 * Builds a group chart tool from a GroupForm. groupChartTool reports every group that is not made
 * of different digits through descriptionFault, then pairs the window design with a loader. The
 * loader reserves the grid's rows, fills the draw rows with the box key, writes the groups over
 * the columns from kFirstGroupCol on, shows the spare row, and marks each draw's group hits with
 * the footer, using the form's mark, box and current-cell options.
 */
#include "charts/families/groupform.h"

#include "charts/digitclasses.h"
#include "charts/drawrows.h"
#include "charts/groupmarks.h"

namespace corvessa::charts {

namespace {

// Builds the chart into the design's grid of 5 + groups.size() columns.
void loadGroupForm(ToolWindowState &state, const DrawHistory &history, const GroupForm &form) {
  ResultGrid &grid = state.grid;
  const int n = state.drawCount;
  grid.reserveRows(n + 6);  // the footer's rows too: the grid is not copied when it grows
  startDrawRows(state);
  fillBoxKeyDrawRows(grid, history);
  writeGroupHeaders(grid, kFirstGroupCol, form.groups);
  showSpareRow(grid, n);
  markGroupHitsWithFooter(grid, history,
                          {.groups = form.groups,
                           .mark = form.mark,
                           .threeWayBox = form.threeWayBox,
                           .redHitBecomesCurrent = form.redHitBecomesCurrent});
}

ToolDesign groupChartDesign(const GroupForm &form) {
  // The last group column; with four groups it is kFirstGroupCol + 3, so the window gets
  // kFirstGroupCol + 4 columns.
  const int lastCol = kFirstGroupCol + int(form.groups.size()) - 1;
  return standardWindow(
      {.id = form.id,
       .cols = lastCol + 1,
       // the box key nearly hidden
       .widths = {{0, 0, 1218}, {1, 3, 300}, {kKeyCol, kKeyCol, 30}, {kFirstGroupCol, lastCol, form.groupColWidth}},
       .reset = form.reset,
       .help = form.hiddenHelp ? HelpButton::Hidden : HelpButton::None,
       .exitPlace = form.hiddenHelp ? TwipsRect{10200, 6120, 1335, 375} : kExitPlace,
       .fontPoints = form.fontPoints});
}

}  // namespace

ToolEntry groupChartTool(const GroupForm &form) {
  // Each group is checked before the design is built, so a faulty form is reported when the entry
  // is made, not at load.
  for (std::string_view group : form.groups)
    if (!areDifferentDigits(group))
      descriptionFault(form.id, QStringLiteral("the group \"%1\" is not different digits")
                                    .arg(QString::fromUtf8(group)));
  // The lambda holds its own copy of the form, so the entry does not depend on the caller's form
  // staying alive.
  return ToolEntry{
      groupChartDesign(form),
      [form](ToolWindowState &state, const DrawHistory &history) { loadGroupForm(state, history, form); }};
}

}  // namespace corvessa::charts
