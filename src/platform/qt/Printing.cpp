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
// A job that lies on one sheet of paper at this size or larger is printed
// on one sheet (a page of the viewer, an ancestor sheet, whose frame a page
// break would cut apart); a longer one keeps its size and goes on to
// further sheets.
constexpr qreal kSmallestOnOneSheet = 8;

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

// Where a job is drawn on a sheet of the printer's paper.
QRect paintArea(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()); }

// The height that count lines take from the top of the sheet, as draw()
// lays them out.
qreal linesHeight(const QFontMetricsF& metrics, size_t count) {
  return metrics.ascent() + metrics.descent() + metrics.lineSpacing() * (static_cast<qreal>(count) - 1);
}

// The font made smaller, no further than floor, until share (the part of
// the sheet the lines take one way, 1 when they just fit) is at most 1.
QFont shrunk(QFont font, qreal floor, QPaintDevice& device, const std::function<qreal(const QFontMetricsF&)>& share) {
  for (;;) {
    const qreal part = share(QFontMetricsF(font, &device));
    if (part <= 1 || font.pointSizeF() <= floor) return font;
    font.setPointSizeF(std::max(floor, font.pointSizeF() / part * 0.99));
  }
}

// The job's font, made smaller only as far as its widest line needs to lie
// on the sheet, and as far as its lines need to lie on one sheet while
// they stay readable. A line too wide stays one line, so that the columns
// of a table and the frames of an ancestor sheet stay in line.
QFont fittedFont(const forms::PrintJob& job, const std::vector<QString>& lines, QPrinter& printer) {
  const QSize sheet = paintArea(printer).size();
  auto across = [&](const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest / sheet.width();
  };
  auto down = [&](const QFontMetricsF& metrics) { return linesHeight(metrics, lines.size()) / sheet.height(); };
  QFont font = shrunk(PrintFont(job.fontName, job.fontSize), kSmallestPoints, printer, across);
  QFont oneSheet = shrunk(font, kSmallestOnOneSheet, printer, down);
  return down(QFontMetricsF(oneSheet, &printer)) <= 1 ? oneSheet : font;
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
  QRect page = paintArea(printer);
  std::vector<QString> lines = jobLines(job.text);
  QFont font = fittedFont(job, lines, printer);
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

QFont JobFont(const forms::PrintJob& job, QPrinter& printer) { return fittedFont(job, jobLines(job.text), printer); }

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
    lastFolder_ = files::FolderOf(name);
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
