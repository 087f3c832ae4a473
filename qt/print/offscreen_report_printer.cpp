#include "qt/print/offscreen_report_printer.h"

#include "qt/print/qt_report_printer.h"
#include "qt/resources/register_application_fonts.h"

#include <QGuiApplication>

namespace {

// The command line speaks in one line of its own per fault: Qt's notes on
// the session (no runtime folder, no display) are no concern of a report's.
void onlyFaults(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

} // namespace

OffscreenReportPrinter::OffscreenReportPrinter() = default;
OffscreenReportPrinter::~OffscreenReportPrinter() = default;

std::string OffscreenReportPrinter::reportPdf(const DesignReport& report)
{
    if (!application_ && !QGuiApplication::instance()) {
        // No display is needed to print, whatever the session has.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(onlyFaults);
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        registerApplicationFonts();
    }
    return QtReportPrinter().reportPdf(report);
}
