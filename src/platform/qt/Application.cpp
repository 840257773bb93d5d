#include "platform/qt/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/files/FileSystem.h"

namespace qtui {

namespace {

// The toolkit's own dialogs (the file dialogs above all) speak Dutch, as
// the program does, and name the kinds of files in Dutch, whatever the
// system's language.
void speakDutch() {
  QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
  auto* translator = new QTranslator(qApp);
  if (translator->load("qtbase_nl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) { speakDutch(); }

Application::~Application() = default;

std::string Application::ExecutableDir() {
  return files::ProgramName(QCoreApplication::applicationDirPath().toStdString());
}

namespace {

QtMessageHandler previousHandler = nullptr;

void offscreenMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void EnsureApplication() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "morivant";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  speakDutch();
  if (QGuiApplication::platformName() == "offscreen") previousHandler = qInstallMessageHandler(offscreenMessages);
}

}  // namespace qtui
