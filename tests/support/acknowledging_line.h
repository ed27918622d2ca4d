#pragma once

#include "platform/testing/fake_serial_port.h"
#include "platform/testing/virtual_clock.h"

// Time goes on in steps of 10 ms while the generator acknowledges every frame written, as long
// as the port is open: what a test needs to let a sequence run through its sends.
void advanceAcknowledging(VirtualClock& clock, FakeSerialPort& serial, qint64 ms);
