/*
 * Turns a DesignReport into a flat length-prefixed byte string and reads it back. Writer appends
 * each text as its decimal length, a colon and its UTF-8 bytes, and a count as such a text; Reader
 * consumes the same items from the front of a view. decodeReport must read the fields in exactly
 * the order encodeReport writes them, as nothing in the bytes names a field.
 */
#include "report/report_stream.h"

#include "data/text_format.h"
#include "data/text_table.h"

#include <charconv>

namespace {

class Writer {
public:
    void text(std::string_view bytes)
    {
        out_ += std::to_string(bytes.size());
        out_ += ':';
        out_ += bytes;
    }
    void text(const std::u16string& words) { text(utf16ToUtf8(words)); }
    void count(std::size_t n) { text(std::to_string(n)); }
    void texts(const std::vector<std::u16string>& list)
    {
        // A list of ab and c comes out as 1:22:ab1:c, the count 2 written as a one-byte text, then
        // each item.
        count(list.size());
        for (const std::u16string& words : list)
            text(words);
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads what Writer wrote; the first fault leaves it failed, and every read
// after it gives nothing.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    std::string_view bytes()
    {
        const std::size_t colon = in_.find(':');
        std::size_t length = 0;
        // Fails on a missing colon, anything but digits before it, or a length reaching past the
        // remaining bytes; once failed, every later read returns empty.
        if (failed_ || colon == std::string_view::npos ||
            std::from_chars(in_.data(), in_.data() + colon, length).ptr != in_.data() + colon ||
            length > in_.size() - colon - 1) {
            failed_ = true;
            return {};
        }
        const std::string_view read = in_.substr(colon + 1, length);
        // Consumes the length, the colon and the text, so the next read starts at the next item.
        in_.remove_prefix(colon + 1 + length);
        return read;
    }
    std::u16string text() { return utf8ToUtf16(std::string(bytes())); }
    // A count is never more than the bytes left could hold, one a byte.
    std::size_t count()
    {
        const std::string_view digits = bytes();
        std::size_t n = 0;
        if (!failed_ && (std::from_chars(digits.data(), digits.data() + digits.size(), n).ptr !=
                             digits.data() + digits.size() ||
                         n > in_.size()))
            failed_ = true;
        return failed_ ? 0 : n;
    }
    std::vector<std::u16string> texts()
    {
        // A failed reader yields a count of zero, so an empty list is built and nothing more is
        // read.
        std::vector<std::u16string> list(count());
        for (std::u16string& words : list)
            words = text();
        return list;
    }
    bool done() const { return !failed_ && in_.empty(); }

private:
    std::string_view in_;
    bool failed_ = false;
};

} // namespace

std::string encodeReport(const DesignReport& report)
{
    Writer out;
    out.count(static_cast<std::size_t>(report.languageIndex));
    for (const std::u16string* words :
         {&report.title, &report.subject, &report.projectLine, &report.printedLine, &report.settingsTitle})
        out.text(*words);
    out.texts(report.settingsLines);
    out.texts(report.dutyLines);
    out.text(std::string_view(report.chart));
    out.count(report.tables.size());
    for (const ReportTable& table : report.tables) {
        out.text(table.title);
        out.texts(table.headers);
        out.count(table.rows.size());
        for (const std::vector<std::u16string>& row : table.rows)
            out.texts(row);
    }
    return out.take();
}

std::optional<DesignReport> decodeReport(std::string_view bytes)
{
    Reader in(bytes);
    DesignReport report;
    report.languageIndex = static_cast<int>(in.count());
    for (std::u16string* words :
         {&report.title, &report.subject, &report.projectLine, &report.printedLine, &report.settingsTitle})
        *words = in.text();
    report.settingsLines = in.texts();
    report.dutyLines = in.texts();
    report.chart = std::string(in.bytes());
    // Counts are capped by the bytes left, so no resize asks for more entries than the input could
    // describe; after a fault every count is zero and these loops do nothing.
    report.tables.resize(in.count());
    for (ReportTable& table : report.tables) {
        table.title = in.text();
        table.headers = in.texts();
        table.rows.resize(in.count());
        for (std::vector<std::u16string>& row : table.rows)
            row = in.texts();
    }
    // Trailing bytes are rejected too, since done needs the input consumed exactly.
    if (!in.done() || report.languageIndex >= TextTable::languageCount)
        return std::nullopt;
    return report;
}
