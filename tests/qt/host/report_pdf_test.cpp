// The printed design report, read back by poppler as any PDF reader would
// read it: every row and every figure there, long designations wrapped
// rather than cut, the headers on every page a table runs over.

#include "data/text_format.h"
#include "files/write_file_atomically.h"
#include "qt/print/qt_report_printer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A report in Russian with a table of 80 circuits, one of them designated
// by 127 bytes, and a chart.
DesignReport russianReport()
{
    DesignReport report;
    report.languageIndex = 6;
    report.title = u"Отчёт о расчёте";
    report.subject = u"Система: Школа Север";
    report.printedLine = u"2026-12-11";
    report.settingsTitle = u"Параметры";
    report.settingsLines = {u"Предел шума (кПа): 25,00", u"Предел скорости (м/с): 1,00"};
    report.dutyLines = {u"Напор насоса (кПа): 56,28", u"Общий расход (л/с): 1,30"};
    report.chart = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"760\" height=\"200\" viewBox=\"0 0 760 200\">"
                   "<rect x=\"10\" y=\"10\" width=\"300\" height=\"20\" fill=\"#1f5fa8\"/></svg>";
    ReportTable circuits{u"Контуры ветви 1 Север", {u"№", u"Обозначение", u"Расход (л/с)", u"dP клапана (кПа)"}, {}};
    for (int i = 1; i <= 80; ++i)
        circuits.rows.push_back({utf8ToUtf16(std::to_string(i)), utf8ToUtf16("Контур-" + std::to_string(i)),
                                 utf8ToUtf16("0," + std::to_string(100 + i)), u"33,28"});
    circuits.rows[41][1] = utf8ToUtf16("Lueftungsregister" + std::string(127 - 17 - 3, 'X') + "042");
    report.tables = {circuits, {u"Спецификация клапанов", {u"Номер материала", u"Количество"}, {{u"AN-020", u"80"}}}};
    return report;
}

TEST(ReportPdf, EveryRowIsThereWrappedNotCutAndTheHeadersRepeat)
{
    const DesignReport report = russianReport();
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "report.pdf";
    QtReportPrinter printer;
    ASSERT_FALSE(writeFileAtomically(file, printer.reportPdf(report)));

    const int pages = pageCount(file);
    ASSERT_GE(pages, 2);
    std::string all;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = withoutSpaces(pageText(file, page));
        SCOPED_TRACE(page);
        EXPECT_NE(text.find("Отчёторасчёте"), std::string::npos);
        EXPECT_NE(text.find("Страница" + std::to_string(page) + "из" + std::to_string(pages)), std::string::npos);
        all += text;
    }
    EXPECT_NE(all.find("Напорнасоса(кПа):56,28"), std::string::npos);
    for (int i = 1; i <= 80; ++i) {
        if (i != 42) {
            EXPECT_NE(all.find("Контур-" + std::to_string(i) + "0,"), std::string::npos) << i;
        }
    }
    EXPECT_NE(all.find("Lueftungsregister" + std::string(107, 'X') + "042"), std::string::npos) << "wrapped whole";
    // The table runs over onto the next page under its title and headers.
    const std::string last = withoutSpaces(pageText(file, pages));
    EXPECT_NE(last.find("Контурыветви1Север"), std::string::npos);
    EXPECT_NE(last.find("Спецификацияклапанов"), std::string::npos);
    EXPECT_NE(last.find("AN-02080"), std::string::npos);
}

} // namespace
