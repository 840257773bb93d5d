#include "platform/qt/Application.h"

#include <QApplication>

#include "platform/files/FileSystem.h"

namespace qtui {

Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {}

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
  if (QGuiApplication::platformName() == "offscreen") previousHandler = qInstallMessageHandler(offscreenMessages);
}

}  // namespace qtui
