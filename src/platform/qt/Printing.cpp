#include "platform/qt/Printing.h"

#include <QFontMetricsF>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/files/FileSystem.h"
#include "platform/forms/MsgBox.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"
#include "platform/runtime/Tabs.h"
#include "platform/runtime/Text.h"

namespace qtui {

namespace {

constexpr int kDeviceUnavailable = 68;
constexpr int kDeviceIoError = 57;
// No line is so wide that the font of its job is made smaller than this;
// the fitting ends there.
constexpr qreal kSmallestPoints = 4;

// The lines of a job: every printed text ends with CR LF, and a text may
// hold line breaks of its own, which break it as they break a message. Tabs
// go to their stops, as the text is laid out a column a character.
std::vector<QString> jobLines(const std::string& text) {
  std::vector<std::string> lines = forms::MessageLines(text);
  if (lines.back().empty()) lines.pop_back();
  std::vector<QString> expanded;
  for (const std::string& line : lines) expanded.push_back(ToQt(rt::RTrim(rt::ExpandTabs(line))));
  return expanded;
}

// The job's font, made smaller only as far as its widest line needs to lie
// on the sheet. A line too wide stays one line, so that the columns of a
// table and the frames of an ancestor sheet stay in line.
QFont fittedFont(const forms::PrintJob& job, const std::vector<QString>& lines, QPaintDevice& device, int width) {
  QFont font = PrintFont(job.fontName, job.fontSize);
  for (;;) {
    QFontMetricsF metrics(font, &device);
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest <= width || font.pointSizeF() <= kSmallestPoints) return font;
    font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() * width / widest * 0.99));
  }
}

// Draws each run of non-blank characters where the line puts it, and leaves
// the blanks as room between them. A blank drawn as a glyph would read back
// from a PDF as a tab: the toolkit draws a tab with the blank's glyph, and
// its PDF writer gives each glyph the lowest character drawn with it.
void drawLine(QPainter& painter, const QFontMetricsF& metrics, qreal y, const QString& line) {
  for (qsizetype start = 0; start < line.size();) {
    if (line[start] == ' ') {
      ++start;
      continue;
    }
    qsizetype end = line.indexOf(' ', start);
    if (end < 0) end = line.size();
    painter.drawText(QPointF(metrics.horizontalAdvance(line.left(start)), y), line.mid(start, end - start));
    start = end;
  }
}

// Draws the job from the top of the current page, going on to new pages.
void draw(QPrinter& printer, QPainter& painter, const forms::PrintJob& job) {
  QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  std::vector<QString> lines = jobLines(job.text);
  QFont font = fittedFont(job, lines, printer, page.width());
  painter.setFont(font);
  QFontMetricsF metrics(font, &printer);
  qreal y = metrics.ascent();
  for (const QString& line : lines) {
    if (y + metrics.descent() > page.height()) {
      printer.newPage();
      y = metrics.ascent();
    }
    drawLine(painter, metrics, y, line);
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
