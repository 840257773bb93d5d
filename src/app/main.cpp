// The desktop program: the start procedure with the desktop backend, in the
// directory of the executable, then the event loop until the program ends.
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/End.h"
#include "platform/qt/Application.h"
#include "platform/qt/QtBackend.h"
#include "shell/Main.h"
#include "shell/ProgrammaNaam.h"

int main(int argc, char** argv) {
  qtui::Application application(argc, argv);
  qtui::QtBackend desktop(kProgrammaNaam);
  forms::SetBackend(&desktop);
  files::SetProgramDir(qtui::Application::ExecutableDir());
  try {
    Main();
    desktop.Run();
  } catch (const forms::ProgramEnd&) {
    // Afsluiten, or a start the user stopped.
  }
  forms::UnloadAll();
  files::CloseAll();
  forms::SetBackend(nullptr);
  return 0;
}
