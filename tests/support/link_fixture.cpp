/*
 * The base fixture fills in the platform before the link control is built on it.
 */
#include "support/link_fixture.h"

LinkFixture::LinkFixture(const Files& files, const QString& commandLine, TraceSink* trace)
    : LineFixture(files, commandLine, trace),
      link_(std::make_unique<BrontixSerialV3_07_MDC1>(platform())) {}

LinkFixture::~LinkFixture() = default;
