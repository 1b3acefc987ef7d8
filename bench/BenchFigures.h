#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <algorithm>

// Figures that several benchmarks print.
namespace BenchFigures {

// The middle value (the upper middle of an even count); -1 when there is none.
inline double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The process's resident memory, from /proc; 0 where it cannot be read.
inline double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

}
