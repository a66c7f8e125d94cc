#include "gui/platform/platform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace corvessa {

QString qtNameFilter(const QString &filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
  return filters.join(QStringLiteral(";;"));
}

void openPage(Platform &platform, QWidget *owner, const QString &pageOrUrl) {
  // Said over the window that asked, when it is still there by then.
  const QPointer<QWidget> window = owner;
  platform.openInBrowser(owner, pageOrUrl, [&platform, window, pageOrUrl] {
    if (QFileInfo(pageOrUrl).isAbsolute() && !QFileInfo::exists(pageOrUrl))
      return;  // a missing page opens nothing and says nothing
    platform.message(window.data(), QStringLiteral("No web browser could be started for the page\r\n") + pageOrUrl,
                     MessageStyle::OkWarning, QStringLiteral("Error:"));
  });
}

namespace {

// Room in a title bar beside its text: the frame's icon and its three
// buttons, about 24 pixels each, and a margin each side.
constexpr int kTitleBarButtons = 4 * 24 + 16;

// A desktop's title bar shortens a title it cannot show whole ("Friendship
// Tip:" reads "..." over a box just wide enough for "OK!"), and the toolkit
// sizes a box for its text only: the box is made as wide as its title needs
// in the desktop's bold text beside the frame's buttons.
void keepTitleWhole(QMessageBox &box) {
  QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  titleFont.setBold(true);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  // The box sets its own size from its layout whenever it shows.
  if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

MessageAnswer QtPlatform::message(QWidget *parent, const QString &text, MessageStyle style, const QString &title) {
  // On the heap: a box goes with its window, should the window be destroyed while it is up.
  const QPointer<QMessageBox> box = new QMessageBox(parent);
  box->setWindowTitle(title);
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // the texts keep CR LF line breaks
  // A name, a path or a file's text is shown as it is, never as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(shown);
  switch (style) {
    case MessageStyle::YesNo:
      box->setIcon(QMessageBox::NoIcon);
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MessageStyle::YesNoWarning:
      box->setIcon(QMessageBox::Warning);
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MessageStyle::OkWarning:
      box->setIcon(QMessageBox::Warning);
      box->setStandardButtons(QMessageBox::Ok);
      break;
    case MessageStyle::OkInformation:
      box->setIcon(QMessageBox::Information);
      box->setStandardButtons(QMessageBox::Ok);
      break;
  }
  keepTitleWhole(*box);
  const int result = box->exec();
  delete box.data();
  if (style == MessageStyle::OkInformation || style == MessageStyle::OkWarning)
    return MessageAnswer::Ok;
  return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtPlatform::input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
  return ok ? text : QString();
}

namespace {
void prepare(QFileDialog &dialog, const FileDialogRequest &request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setWindowTitle(request.title);
  if (!request.initialFolder.isEmpty())
    dialog.setDirectory(request.initialFolder);
  if (!request.filter.isEmpty())
    dialog.setNameFilter(qtNameFilter(request.filter));
  if (!request.fileName.isEmpty())
    dialog.selectFile(request.fileName);
  if (request.showHiddenFiles)
    dialog.setFilter(dialog.filter() | QDir::Hidden);
}

// Qt's dialog asks whether to replace a file that is there when it is
// accepted; a file the save refuses anyway is taken without the question.
class FileDialog final : public QFileDialog {
 public:
  FileDialog(QWidget *parent, std::function<bool(const QString &)> saveRefuses)
      : QFileDialog(parent), saveRefuses_(std::move(saveRefuses)) {}

  void accept() override {
    const QStringList files = selectedFiles();
    const bool refused = saveRefuses_ && acceptMode() == AcceptSave && !files.isEmpty() &&
                         QFileInfo(files.first()).isFile() && saveRefuses_(files.first());
    setOption(DontConfirmOverwrite, refused);
    // The question runs an event loop, in which the dialog may go with its window.
    const QPointer<FileDialog> self = this;
    QFileDialog::accept();
    if (self)
      setOption(DontConfirmOverwrite, false);
  }

 private:
  std::function<bool(const QString &)> saveRefuses_;
};

// The chosen file, or nothing when cancelled. On the heap, as a message box.
std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &request,
                                     QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode) {
  const QPointer<QFileDialog> dialog = new FileDialog(parent, request.saveRefuses);
  prepare(*dialog, request);
  dialog->setAcceptMode(acceptMode);
  dialog->setFileMode(fileMode);
  std::optional<QString> chosen;
  if (dialog->exec() == QDialog::Accepted && dialog && !dialog->selectedFiles().isEmpty())
    chosen = dialog->selectedFiles().first();
  delete dialog.data();
  return chosen;
}

}  // namespace

std::optional<QString> QtPlatform::openFileName(QWidget *parent, const FileDialogRequest &request) {
  return runFileDialog(parent, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

std::optional<QString> QtPlatform::saveFileName(QWidget *parent, const FileDialogRequest &request) {
  return runFileDialog(parent, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

DesktopOpener::DesktopOpener() : processes_(std::make_unique<QObject>()) {}

DesktopOpener::~DesktopOpener() {
  for (QProcess *process : processes_->findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
    process->disconnect();
    process->kill();  // the opener alone: a browser it started goes on
    process->waitForFinished();
  }
}

int DesktopOpener::running() const {
  const QList<QProcess *> processes = processes_->findChildren<QProcess *>(Qt::FindDirectChildrenOnly);
  return int(std::count_if(processes.begin(), processes.end(),
                           [](const QProcess *process) { return process->state() != QProcess::NotRunning; }));
}

void DesktopOpener::open(const QString &pageOrUrl, std::function<void()> failed) {
  QObject *context = processes_.get();
  const bool local = QFileInfo(pageOrUrl).isAbsolute();
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(local ? QUrl::fromLocalFile(pageOrUrl) : QUrl(pageOrUrl)))
      QTimer::singleShot(0, context, std::move(failed));
    return;
  }
  auto *process = new QProcess(context);
  process->setProgram(opener);
  process->setArguments({pageOrUrl});
  // What the opener and a browser it runs say goes where the program's own
  // output goes, and nothing waits for their input.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, context,
                   [process, failed](int status, QProcess::ExitStatus exit) {
                     process->deleteLater();
                     if (exit != QProcess::NormalExit || status != 0)
                       failed();  // xdg-open: 3 when no browser takes the page
                   });
  QObject::connect(process, &QProcess::errorOccurred, context,
                   [process, context, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart)
                       return;  // one that started ends with finished()
                     process->deleteLater();
                     QTimer::singleShot(0, context, failed);
                   });
  process->start();
}

void QtPlatform::openInBrowser(QWidget *, const QString &pageOrUrl, std::function<void()> failed) {
  opener_.open(pageOrUrl, std::move(failed));
}

void QtPlatform::setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

QString QtPlatform::clipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace corvessa
