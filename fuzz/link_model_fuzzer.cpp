#include "fuzz_common.h"
#include "input_port.h"
#include "link_bytes_format.h"

#include "link/model/generator_model.h"
#include "platform/testing/virtual_clock.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

// The protocol engine and the generator model together, without a window or a widget: bytes as
// from the generator into the receiver, the dispatcher and every reply handler, virtual time
// between them for the model's timers (the status poll, the warnings' blinking, the repeats, the
// auto calibration's confirm and dismiss) and the transmitter's. The input is that of link_bytes
// (link_bytes_format.h), so its seeds serve here too, except that a record's time step ends early
// at the next timer due, as in link_engine; the options byte means what it means there for
// link_bytes.
//
// Checked after every record: the send queue within its 100 records and the debug window's text
// within its bound; after the input, that what the model keeps for the panel is something a
// panel can show (a slider's value and selection within its range, a drop-down's choice among
// its entries).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "link_model: %s\n", what);
    std::abort();
}

void checkItems(const GeneratorModel& model) {
    for (const PanelItem* item : model.items().all()) {
        if (item->value() < 0 || item->value() > item->maximum() || item->selectionLength() < 0 ||
            item->selectionLength() > item->maximum())
            broken("a slider value outside its range");
        if (item->currentIndex() < -1 || item->currentIndex() >= item->entries().size())
            broken("a drop-down choice that is none of its entries");
    }
}

void check(const GeneratorModel& model) {
    const LinkEngine& engine = model.engine();
    const TransmitState& t = engine.transmitState();
    if (t.queue.count < 0 || t.queue.count > SendQueue::Capacity)
        broken("the send queue outside 0 to 100 records");
    if (engine.lineState().debugText.size() > 2048 + 2 + 4 + 4096)
        broken("the debug window's text beyond its bound");
}

} // namespace

// A new model for every input, on a clock and a port of its own: nothing an input does reaches
// the next, so a finding replays alone as it failed. Without files (no INI reader, no settings
// store) the model starts with every option at its default and costs some 20 microseconds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VirtualClock clock;
    InputPort serial; // what the model writes is dropped
    Platform platform;
    platform.clock = &clock;
    platform.serial = &serial;
    GeneratorModel model(platform);
    // As the console has it: events on, the status poll running, and the two replies the
    // console takes itself in the parent table.
    model.setEventEnabled(true);
    model.setStatusUpdateEnable(true);
    for (const char* key : {"PDK", "URS"})
        model.AddParentMessage(nullptr, QStringLiteral("console"), QString::fromLatin1(key),
                               [](const QString&) {});

    std::size_t i = 0;
    const std::uint8_t options = size > 0 ? data[i++] : 0;
    model.setReducedCommandCineAndDSI(options & linkfuzz::ReducedCommands);
    model.setDebugActive(options & linkfuzz::DebugWindow);
    model.setHandshaking(options & linkfuzz::Handshaking);
    model.setHURemaining(options & linkfuzz::HURemaining);
    model.setStatusRequestinFluoro(!(options & linkfuzz::NoStatusInFluoro));
    model.setPortOpen(true);

    const std::size_t loseAt = options & linkfuzz::LoseLine ? (size + i) / 2 : size;
    bool lost = false;
    while (i < size) {
        if (!lost && i >= loseAt) {
            serial.pull();
            lost = true;
        }
        const std::uint8_t control = data[i++];
        const std::size_t length = std::min<std::size_t>(linkfuzz::lengthOf(control), size - i);
        serial.push(QByteArrayView(data + i, static_cast<qsizetype>(length)));
        i += length;
        advanceRecordStep(clock, linkfuzz::stepOf(control));
        check(model);
    }
    check(model);
    checkItems(model);
    return 0;
}
