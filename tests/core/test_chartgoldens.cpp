// The chart dumper's output is the contract of every tool: for each draw file
// in tests/fixtures/draws and each chart kept in tests/fixtures/charts, the
// dump with colours is byte for byte the one kept. The 1000-draw history is
// kept as SHA-256 digests, one line per window.
//
// The window around the chart is kept too: tests/fixtures/designs holds each
// window's design lines (--design) after its load on cases.txt.
//
// A tool with an enquiry button is kept after its enquiries as well, the
// same way in tests/fixtures/enquiries (charts/ and designs/, files named
// WINDOW.ENQUIRY): enquiries/inputs.txt names each tool's enquiries and the
// text each types before pressing the button.
//
// Each comparison names the kept text first, so a failure's diff reads from
// the golden to what the tool shows now. A new tool, or an intended change
// of what tools show, writes them again once checked by hand:
// devtools/chartdump/goldens.sh CORVESSA_CHART, which says what changed.
#include "chartdump/commandline.h"
#include "tools/menus.h"
#include "charts/framework/chartdump.h"
#include "charts/framework/tool.h"
#include "support/core/menuitems.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

using namespace corvessa;

namespace {

const QString kFixtures = QStringLiteral(CORVESSA_FIXTURES_DIR);

QByteArray readAll(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// What a golden keeps: a tool's window after its load, or after an enquiry,
// with the texts typed into its input box before each press of its enquiry
// button.
struct Golden {
  QString key;  // its files' name: the window, or WINDOW.ENQUIRY
  QString window;
  QStringList inputs;

  std::string name() const {
    std::string name = window.toStdString();
    if (key != window)
      name += " after " + key.mid(window.size() + 1).toStdString() + ": --input \"" +
              inputs.join("\" --input \"").toStdString() + "\"";
    return name;
  }
};

// Goldens and the folder that keeps them, in its charts/ and designs/.
struct GoldenSet {
  QString folder;
  std::vector<Golden> goldens;

  QStringList keys() const {
    QStringList keys;
    for (const Golden &golden : goldens)
      keys << golden.key;
    keys.sort();
    return keys;
  }
  const Golden *find(const QString &key) const {
    for (const Golden &golden : goldens)
      if (golden.key == key)
        return &golden;
    return nullptr;
  }
};

GoldenSet toolGoldens() {
  GoldenSet set{kFixtures, {}};
  for (const ToolEntry &tool : toolRegistry().entries())
    set.goldens.push_back({tool.design.windowName, tool.design.windowName, {}});
  return set;
}

// The enquiries of inputs.txt: a window, the enquiry's name and the texts,
// tab-separated; "#" begins a comment line.
GoldenSet enquiryGoldens() {
  GoldenSet set{kFixtures + "/enquiries", {}};
  static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9-]+$"));
  for (const QByteArray &line : readAll(set.folder + "/inputs.txt").split('\n')) {
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const QStringList fields = QString::fromUtf8(line).split('\t');
    if (fields.size() < 3 || !name.match(fields[1]).hasMatch()) {
      ADD_FAILURE() << "inputs.txt: not a window, a name of letters, figures and '-' and a text: " << line.data();
      continue;
    }
    const QString key = fields[0] + "." + fields[1];
    if (set.find(key))
      ADD_FAILURE() << "inputs.txt names the enquiry " << key.toStdString() << " twice";
    set.goldens.push_back({key, fields[0], fields.mid(2)});
  }
  return set;
}

std::vector<GoldenSet> goldenSets() { return {toolGoldens(), enquiryGoldens()}; }

std::string dumpOf(const Golden &golden, const QString &drawFile, const char *what = "--colors") {
  std::vector<std::string> arguments{what};
  for (const QString &input : golden.inputs)
    arguments.insert(arguments.end(), {"--input", input.toStdString()});
  arguments.insert(arguments.end(), {golden.window.toStdString(), drawFile.toStdString()});
  std::ostringstream out, err;
  const int status = runChartDump(toolRegistry(), arguments, out, err);
  EXPECT_EQ(status, 0) << golden.name() << ": " << err.str();
  return out.str();
}

// The names of the fixture draw files, without ".txt", sorted.
QStringList drawFiles() {
  QStringList names;
  for (const QString &file : QDir(kFixtures + "/draws").entryList({"*.txt"}, QDir::Files))
    names << file.chopped(4);
  return names;
}

// The names before ".txt" of the files kept in a folder, sorted.
QStringList keptNames(const QString &folder) {
  QStringList names;
  for (const QString &kept : QDir(folder).entryList({"*.txt"}, QDir::Files, QDir::Name))
    names << kept.chopped(4);
  return names;
}

// The digests of a file of "SHA-256  NAME" lines, by name; a name kept twice
// is a failure.
std::map<QString, QByteArray> keptDigests(const QString &path) {
  std::map<QString, QByteArray> digests;
  for (const QByteArray &line : readAll(path).split('\n')) {
    if (line.isEmpty())
      continue;
    const QList<QByteArray> fields = line.split(' ');
    if (!digests.emplace(QString::fromLatin1(fields.last()), fields.first()).second)
      ADD_FAILURE() << path.toStdString() << " keeps " << fields.last().data() << " twice";
  }
  return digests;
}

// Whether what is kept is exactly what is expected; if not, only the names
// missing and the names extra, rather than both lists whole.
testing::AssertionResult sameNames(const QStringList &kept, const QStringList &expected) {
  QStringList missing, extra;
  for (const QString &name : expected)
    if (!kept.contains(name))
      missing << name;
  for (const QString &name : kept)
    if (!expected.contains(name))
      extra << name;
  if (missing.isEmpty() && extra.isEmpty())
    return testing::AssertionSuccess();
  QStringList parts;
  if (!missing.isEmpty())
    parts << "missing: " + missing.join(' ');
  if (!extra.isEmpty())
    parts << "extra: " + extra.join(' ');
  return testing::AssertionFailure() << parts.join("; ").toStdString();
}

QStringList namesOf(const std::map<QString, QByteArray> &digests) {
  QStringList names;
  for (const auto &[name, digest] : digests)
    names << name;
  return names;
}

}  // namespace

// Each draw file keeps the charts of exactly the registered tools and their
// enquiries: a folder of dumps, or (the long history) one file of digests.
TEST(ChartGoldens, EveryToolAndEnquiryOnEveryDrawFileIsKept) {
  ASSERT_EQ(toolGoldens().goldens.size(), std::size_t(test::menuToolCount()));
  ASSERT_GE(drawFiles().size(), 6);
  for (const GoldenSet &set : goldenSets()) {
    SCOPED_TRACE(set.folder.toStdString());
    const QDir charts(set.folder + "/charts");
    const QStringList folders = charts.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList keptFor = folders;
    for (const QString &digests : charts.entryList({"*.sha256"}, QDir::Files))
      keptFor << digests.chopped(7);
    keptFor.sort();
    EXPECT_TRUE(sameNames(keptFor, drawFiles())) << "the draw files kept in " << charts.path().toStdString();
    const QStringList keys = set.keys();
    for (const QString &fixture : folders)
      EXPECT_TRUE(sameNames(keptNames(charts.filePath(fixture)), keys)) << "in charts/" << fixture.toStdString();
    for (const QString &digests : charts.entryList({"*.sha256"}, QDir::Files))
      EXPECT_TRUE(sameNames(namesOf(keptDigests(charts.filePath(digests))), keys))
          << "in charts/" << digests.toStdString();
    EXPECT_TRUE(sameNames(keptNames(set.folder + "/designs"), keys)) << "in designs";
  }
}

// A tool has enquiries kept exactly when its design has an enquiry button.
TEST(ChartGoldens, EveryToolWithAnEnquiryButtonIsKeptAfterEnquiries) {
  QStringList enquiring, kept;
  for (const ToolEntry &tool : toolRegistry().entries())
    if (tool.design.control(ControlRole::Enquiry))
      enquiring << tool.design.windowName;
  for (const Golden &golden : enquiryGoldens().goldens)
    if (!kept.contains(golden.window))
      kept << golden.window;
  EXPECT_GE(enquiring.size(), 2);
  EXPECT_TRUE(sameNames(kept, enquiring)) << "the windows of tests/fixtures/enquiries/inputs.txt";
}

TEST(ChartGoldens, EveryKeptChartIsDumpedByteForByte) {
  for (const GoldenSet &set : goldenSets()) {
    const QDir charts(set.folder + "/charts");
    std::size_t compared = 0;
    const QStringList folders = charts.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &fixture : folders) {
      const QString drawFile = kFixtures + "/draws/" + fixture + ".txt";
      ASSERT_TRUE(QFile::exists(drawFile)) << drawFile.toStdString();
      for (const QString &key : keptNames(charts.filePath(fixture))) {
        const Golden *golden = set.find(key);
        ASSERT_NE(golden, nullptr) << (fixture + "/" + key).toStdString();
        SCOPED_TRACE(fixture.toStdString() + "/" + golden->name());
        EXPECT_EQ(readAll(charts.filePath(fixture + "/" + key + ".txt")).toStdString(), dumpOf(*golden, drawFile));
        ++compared;
      }
    }
    EXPECT_EQ(compared, set.goldens.size() * std::size_t(folders.size())) << set.folder.toStdString();
  }
}

TEST(ChartGoldens, EveryNumberOnceAsDigests) {
  const QString drawFile = kFixtures + "/draws/every1000.txt";
  for (const GoldenSet &set : goldenSets()) {
    std::size_t compared = 0;
    for (const auto &[key, digest] : keptDigests(set.folder + "/charts/every1000.sha256")) {
      const Golden *golden = set.find(key);
      ASSERT_NE(golden, nullptr) << key.toStdString();
      const std::string dump = dumpOf(*golden, drawFile);
      const QByteArray now =
          QCryptographicHash::hash(QByteArrayView(dump.data(), qsizetype(dump.size())), QCryptographicHash::Sha256);
      EXPECT_EQ(digest.toStdString(), now.toHex().toStdString()) << "every1000/" << golden->name();
      ++compared;
    }
    EXPECT_EQ(compared, set.goldens.size()) << set.folder.toStdString();
  }
}

TEST(ChartGoldens, EveryKeptDesign) {
  for (const GoldenSet &set : goldenSets()) {
    std::size_t compared = 0;
    for (const QString &key : keptNames(set.folder + "/designs")) {
      const Golden *golden = set.find(key);
      ASSERT_NE(golden, nullptr) << key.toStdString();
      EXPECT_EQ(readAll(set.folder + "/designs/" + key + ".txt").toStdString(),
                dumpOf(*golden, kFixtures + "/draws/cases.txt", "--design"))
          << golden->name();
      ++compared;
    }
    EXPECT_EQ(compared, set.goldens.size()) << set.folder.toStdString();
  }
}
