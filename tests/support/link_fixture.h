#pragma once

#include "link/brontix_serial.h"
#include "support/model_fixture.h"

#include <memory>

// What ModelTestAccess reaches, and the link control's own panel layout.
class LinkTestAccess : public ModelTestAccess {
public:
    // Records the panel's geometry again, as start-up does, from the controls' current places.
    static void recordPanelLayout(BrontixSerialV3_07_MDC1& link) {
        link.layout_.geometry.record(&link, GeneratorPanel::DesignWidth,
                                     GeneratorPanel::DesignHeight);
    }
    static const ui::ProportionalLayout& panelGeometry(const BrontixSerialV3_07_MDC1& link) {
        return link.layout_.geometry;
    }
};

// The link control on the fake line: the generator model with its face and, once shown or
// asked for, its panel.
class LinkFixture : public LineFixture {
public:
    explicit LinkFixture(const Files& files = {}, const QString& commandLine = QString(),
                         TraceSink* trace = nullptr);
    ~LinkFixture() override;

    BrontixSerialV3_07_MDC1& link() { return *link_; }
    GeneratorModel& model() override { return link_->model(); }

private:
    std::unique_ptr<BrontixSerialV3_07_MDC1> link_;
};
