#pragma once

#include "trace/trace_event.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The trace's grammar, one line at a time (lines end with LF; a CR before it is ignored):
//
//   trace   = magic { header } { event | comment | blank }
//   magic   = "MENDORA-TRACE" SP version            version 1 is the only one
//   header  = "#" SP key ":" [SP text]              before the first event
//   comment = "#" anything                          ignored
//   event   = time SP kind [SP fields]
//   time    = 1*15DIGIT                             ms since start, never decreasing
//
// Fields per kind (W a word from the kind's list, N a signed decimal number, T a token, X the
// rest of the line as text, B the rest of the line as bytes):
//
//   TX B | RX B | RETRY N B | DROP W B | PORT W N T T [X] | PHASE N [X] | SCREEN W T [X] |
//   BUTTON W T [X] | ERROR N [X] | AECERROR N [X] | ERRORPANEL [X] | COMMLOST | LOST N | END
//
// Tokens hold no space; an empty token is written "-". Every control character, "<" and, in
// bytes, every byte from 0x7F up is written as an escape: <CR>, <LF>, <ETX> or <xNN> (two hex
// digits); so is a space in a token or at the very end of a line. Text is UTF-8.
namespace trace {

// Escapes for the rest of a line (bytes or text) and for a token.
enum class FieldStyle { Bytes, Text, Token };
QByteArray escape(QByteArrayView raw, FieldStyle style);
// The raw bytes of an escaped field, or why it is not one.
std::optional<QByteArray> unescape(QByteArrayView field, QString* error);

QByteArray magicLine();
QByteArray formatHeader(const Header& header);
QByteArray formatEvent(const Event& event);

// Line parsers: true when the line was one, with error set when it should have been but is
// malformed. Errors name no line; the reader adds it.
bool parseMagic(QByteArrayView line, QString* error);
// A "#" line: fills header when it is one of its keys; other "#" lines are comments.
void parseHeaderLine(QByteArrayView line, Header& header);
bool parseEvent(QByteArrayView line, Event& event, QString* error);

// The keyword of a kind ("TX", "PORT", ...).
const char* keyword(Kind kind);

} // namespace trace
