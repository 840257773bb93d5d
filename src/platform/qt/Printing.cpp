#include "platform/qt/Printing.h"

#include <QFontMetrics>
#include <QPrinterInfo>

#include "platform/files/FileSystem.h"
#include "platform/forms/MsgBox.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

constexpr int kDeviceUnavailable = 68;
constexpr int kDeviceIoError = 57;

// The lines of a job: every printed text ends with CR LF, and a text may
// hold line breaks of its own, which break it as they break a message.
std::vector<std::string> jobLines(const std::string& text) {
  std::vector<std::string> lines = forms::MessageLines(text);
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// Draws the job from the top of the current page, going on to new pages.
void draw(QPrinter& printer, QPainter& painter, const forms::PrintJob& job) {
  QFont font = PrintFont(job.fontName, job.fontSize);
  painter.setFont(font);
  QFontMetrics metrics(font, &printer);
  int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  int y = metrics.ascent();
  for (const std::string& line : jobLines(job.text)) {
    if (y + metrics.descent() > pageHeight) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(0, y, ToQt(line));
    y += metrics.lineSpacing();
  }
}

// The folder the question for a file starts in: the one of the file chosen
// last, else the job's, while it exists.
std::string startFolder(const std::string& last, const std::string& job) {
  for (const std::string& folder : {last, job}) {
    if (!folder.empty() && files::IsDirectory(folder)) return folder;
  }
  return {};
}

}  // namespace

Printing::Printing(std::function<std::string(const std::string& folder)> askFile) : askFile_(std::move(askFile)) {}

Printing::~Printing() { Finish(); }

files::Error Printing::Print(const forms::PrintJob& job, int action) {
  QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  if (!printerInfo.isNull()) {
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) return files::MakeError(kDeviceUnavailable);
    draw(printer, painter, job);
    return painter.end() ? files::Ok() : files::MakeError(kDeviceIoError);
  }
  files::Error result = ToPdf(job, action);
  if (action == 0) Finish();
  return result;
}

files::Error Printing::ToPdf(const forms::PrintJob& job, int action) {
  // A file belongs to one action: a job of another one starts a new file.
  if (askedIn_ && *askedIn_ != action) Finish();
  if (!askedIn_) {
    askedIn_ = action;
    std::string name = askFile_(startFolder(lastFolder_, job.fileDir));
    if (name.empty()) return pdfError_ = files::MakeError(forms::kPrintCancelled);
    size_t slash = name.find_last_of('/');
    lastFolder_ = slash == 0 ? "/" : name.substr(0, slash);
    pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf_->setOutputFormat(QPrinter::PdfFormat);
    pdf_->setOutputFileName(QString::fromStdString(files::SystemPath(name)));
    pdfPainter_ = std::make_unique<QPainter>();
    if (!pdfPainter_->begin(pdf_.get())) {
      pdfPainter_.reset();
      pdf_.reset();
      return pdfError_ = files::MakeError(kDeviceIoError);
    }
    pdfError_ = files::Ok();
    draw(*pdf_, *pdfPainter_, job);
    return files::Ok();
  }
  if (!pdfPainter_) return pdfError_;
  pdf_->newPage();
  draw(*pdf_, *pdfPainter_, job);
  return files::Ok();
}

void Printing::EndAction(int action) {
  if (askedIn_ && *askedIn_ >= action) Finish();
}

void Printing::Finish() {
  if (pdfPainter_) pdfPainter_->end();
  pdfPainter_.reset();
  pdf_.reset();
  askedIn_.reset();
}

}  // namespace qtui
