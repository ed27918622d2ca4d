#include "fuzz_common.h"

#include "errors/generator_error.h"

#include <QFile>
#include <QTemporaryDir>

// Any bytes as the error description file: loading and every lookup must hold.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("error_info.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    cGeneratorError catalogue;
    catalogue.Setup(path);
    for (qint16 code :
         {qint16(0), qint16(1), qint16(21), qint16(-1), qint16(32767), qint16(-32768)}) {
        (void)catalogue.Description(code);
        (void)catalogue.ErrorType(code);
    }
    // Codes named in the input itself are the interesting ones.
    for (std::size_t i = 0; i + 1 < size && i < 64; ++i)
        (void)catalogue.Description(static_cast<qint16>(data[i] << 8 | data[i + 1]));
    return 0;
}
