#pragma once

#include <QList>
#include <QString>

#include <utility>

class ctrMendoraConsole;
struct ConsoleCaptions;

// The host's side of the console's caption properties: the texts of the running language.
namespace captions {

// Sets every caption property of the console (and the caption of its counter Reset buttons)
// to its text in the installed translation.
void translateConsole(ctrMendoraConsole& console);

// Each caption property's field with its English text, so that a check can see the table
// covers every one and says what the console says.
QList<std::pair<QString ConsoleCaptions::*, QString>> consoleCaptionTexts();

} // namespace captions
