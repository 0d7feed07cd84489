#ifndef WRITE_OUT_H
#define WRITE_OUT_H

class QIODevice;

// Waits until an open link has written every byte it still holds, for at most
// `milliseconds`: a link that stopped taking bytes cannot hold the caller.
// What arrives meanwhile is read and dropped.
void writeOut(QIODevice &link, int milliseconds);

#endif
