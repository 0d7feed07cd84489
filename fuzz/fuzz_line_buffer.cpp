// The line splitter against a plain model of it: whatever the bytes and
// however they are split into reads, the lines handed out are the input's
// lines (newline included) of at most line_buffer::limit bytes, in order, and
// at the end the bytes after the last newline when they are not too many.
#include <QList>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

#include "link/line_buffer.h"

namespace {
QList<QByteArray> modelLines(const QByteArray &stream)
{
    QList<QByteArray> lines;
    int start = 0;
    for (int newline = stream.indexOf('\n'); newline >= 0; newline = stream.indexOf('\n', start)) {
        if (newline - start <= line_buffer::limit)
            lines << stream.mid(start, newline + 1 - start);
        start = newline + 1;
    }
    if (start < stream.size() && stream.size() - start <= line_buffer::limit)
        lines << stream.mid(start);
    return lines;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    line_buffer buffer;
    QByteArray stream;
    QList<QByteArray> taken;
    while (input.remaining_bytes() > 0) {
        // Reads of up to 3 times the bound, so that lines cross reads and the bound.
        const size_t readSize = input.ConsumeIntegralInRange<size_t>(0, 3 * line_buffer::limit);
        const std::string bytes = input.ConsumeBytesAsString(readSize);
        const QByteArray read(bytes.data(), int(bytes.size()));
        stream += read;
        buffer.append(read);
        QByteArray line;
        while (buffer.takeLine(&line))
            taken << line;
    }
    QByteArray last;
    if (buffer.takeLast(&last))
        taken << last;
    if (taken != modelLines(stream))
        std::abort();
    return 0;
}
