#ifndef LINE_READER_H
#define LINE_READER_H

#include <QByteArray>
#include <QFileDevice>

#include "link/line_buffer.h"

// Reads a file line by line, each line with its line end, split and bounded
// as a link's received lines are: a line longer than line_buffer::limit is
// skipped, so a file without line ends cannot exhaust memory. A last line
// without a line end counts.
class line_reader
{
public:
    explicit line_reader(QFileDevice &file) : file(file) {}

    // Moves the next line that is not too long into `line`; false at the end
    // of the file or when it cannot be read any further.
    bool next(QByteArray *line);

    // True when reading stopped because the file could not be read, not at
    // its end.
    bool failed() const { return file.error() != QFileDevice::NoError; }

private:
    QFileDevice &file;
    line_buffer lines;
    bool ended = false;
};

#endif
