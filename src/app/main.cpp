// The desktop program: the start procedure with the desktop backend, in the
// directory of the executable, then the event loop until the program ends.
// A handler's fault ends only the user's action it ran in (Guard.h); what
// fails outside every action, such as the start procedure, is told before
// the program ends.
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/End.h"
#include "platform/forms/Guard.h"
#include "platform/forms/MsgBox.h"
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
    const std::string fout = forms::Attempt([&desktop] {
      Main();
      desktop.Run();
    });
    if (!fout.empty()) {
      const std::string einde =
          "Onverwachte fout: het programma wordt be\xEB"
          "indigd\r\n";
      forms::MsgBox(einde + fout, forms::vbCritical);
    }
  } catch (const forms::ProgramEnd&) {
    // Afsluiten, or a start the user stopped.
  }
  forms::UnloadAll();
  files::CloseAll();
  forms::SetBackend(nullptr);
  return 0;
}
