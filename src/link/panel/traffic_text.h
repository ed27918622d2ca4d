#pragma once

class QPlainTextEdit;
class QString;

// Puts text into the traffic window exactly as QPlainTextEdit::setPlainText would, with the
// view at the top. The window shows the newest entry first and loses its oldest characters at
// the end, so the new text is nearly always the shown one with entries put in front and its end
// cut: then only those entries are inserted and the cut removed, instead of building and
// laying out two thousand characters again for every line read or sent. Any other text is set
// in full.
void showTrafficText(QPlainTextEdit* edit, const QString& text);
