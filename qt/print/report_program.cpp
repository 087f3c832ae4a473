// arvelo-report: prints the design report that arvelo-size hands over on
// its standard input (as encodeReport writes it) to a PDF on its standard
// output, offscreen with the program's fonts. The command line starts it
// only for a report, so that nothing else it does waits for Qt to load.

#include "qt/print/qt_report_printer.h"
#include "qt/resources/register_application_fonts.h"
#include "report/report_stream.h"

#include <QGuiApplication>

#include <iostream>
#include <iterator>
#include <string>

namespace {

// The command line speaks in one line of its own per fault: Qt's notes on
// the session (no runtime folder, no display) are no concern of a report's.
void onlyFaults(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const std::optional<DesignReport> report = decodeReport(bytes);
    if (!report) {
        std::cerr << "arvelo-report: the standard input holds no design report\n";
        return 2;
    }
    // No display is needed to print, whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyFaults);
    QGuiApplication application(argc, argv);
    registerApplicationFonts();
    const std::string pdf = QtReportPrinter().reportPdf(*report);
    std::cout.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    std::cout.flush();
    return std::cout ? 0 : 1;
}
