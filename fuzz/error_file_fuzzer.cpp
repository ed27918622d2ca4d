#include "fuzz_common.h"

#include "errors/generator_error.h"

#include <QByteArrayView>

#include <cstdlib>

// Any bytes as the error description file: loading and every lookup must hold, and every
// answer stays within what a lookup may answer. The contents go straight to the parser: the
// file around them is only an open and a read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

namespace {

void check(const cGeneratorError& catalogue, qint16 code) {
    const qint16 type = catalogue.ErrorType(code);
    if (type < 0 || type > 3)
        std::abort();
    // No answer at all: no description either.
    if (type == 3 && !catalogue.Description(code).isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cGeneratorError catalogue;
    catalogue.load(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (catalogue.loaded() != (size > 0) || catalogue.Enable() != (size > 0))
        std::abort();
    if (catalogue.ErrorType(0) != 3 || !catalogue.Description(0).isEmpty())
        std::abort();
    for (qint16 code : {qint16(1), qint16(21), qint16(-1), qint16(32767), qint16(-32768)})
        check(catalogue, code);
    // Codes named in the input itself are the interesting ones: the first numbers in it.
    int looked = 0;
    for (std::size_t i = 0; i < size && looked < 32; ++i) {
        if (data[i] < '0' || data[i] > '9')
            continue;
        long n = 0;
        while (i < size && data[i] >= '0' && data[i] <= '9' && n < 100000)
            n = n * 10 + (data[i++] - '0');
        check(catalogue, static_cast<qint16>(n));
        ++looked;
    }
    catalogue.setEnable(false);
    if (catalogue.ErrorType(21) != 3 || !catalogue.Description(21).isEmpty())
        std::abort();
    return 0;
}
