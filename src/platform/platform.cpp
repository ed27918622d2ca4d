/*
 * Builds paths inside programDir and falls back to one shared static sink when trace is null.
 */
#include "platform/platform.h"

#include "platform/trace_sink.h"

#include <QDir>

QString Platform::file(const QString& name) const {
    return QDir::toNativeSeparators(programDir + QLatin1Char('/') + name);
}

TraceSink& Platform::traceSink() const {
    static TraceSink none;
    return trace ? *trace : none;
}
