#ifndef LINE_READER_H
#define LINE_READER_H

#include <QByteArray>
#include <QFileDevice>

// Reads a file line by line, each line with its line end, and never holds
// more than one line of at most `limit` bytes (line end not counted): a
// longer line is read through to its end in pieces and skipped, so a file
// without line ends cannot exhaust memory.
class line_reader
{
public:
    static constexpr int limit = 4096;

    explicit line_reader(QFileDevice &file) : file(file) {}

    // Moves the next line that is not too long into `line`; false at the end
    // of the file or when it cannot be read any further.
    bool next(QByteArray *line);

    // True when reading stopped because the file could not be read, not at
    // its end.
    bool failed() const { return file.error() != QFileDevice::NoError; }

private:
    QByteArray nextPiece();
    bool skipRestOfLine();

    QFileDevice &file;
};

#endif
