#pragma once

#include <QTranslator>

// A language for tests: every text of the program comes back with its letters accented and
// 40 % longer, so that a text shown in plain English has bypassed translation, and a layout
// with no room for a longer language shows it. Place markers (%1, %n) and line breaks stay.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    static QString pseudo(const QString& english);
    // Whether a shown text came through the pseudo-language (it holds one of its letters).
    static bool looksPseudo(const QString& text);
};
