<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GeneratorPanel</name>
    <message>
        <source>Generator panel</source>
        <translation>Generatorpanel</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Gen. Over.</source>
        <translation>Gen. Überl.</translation>
    </message>
    <message>
        <source>Tube Over.</source>
        <translation>Röhre Überl.</translation>
    </message>
    <message>
        <source>Rotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Overheat</source>
        <translation>Überhitzung</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Collimator</source>
        <translation>Kollimator</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 auf</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 ab</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>KVP tracking</source>
        <translation>kVp-Nachführung</translation>
    </message>
    <message>
        <source>Calibration value</source>
        <translation>Kalibrierwert</translation>
    </message>
    <message>
        <source>Fluoro</source>
        <translation>DL</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Comm</source>
        <translation>Komm.</translation>
    </message>
    <message>
        <source> Main Menu </source>
        <translation> Hauptmenü </translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source> Service Menu  </source>
        <translation> Servicemenü  </translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>Toggles the focal spot</source>
        <translation>Wechselt den Brennfleck</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Expose</translation>
    </message>
    <message>
        <source>Exposure Counters</source>
        <translation>Aufnahmezähler</translation>
    </message>
    <message>
        <source>Tube1 RAD</source>
        <translation>Röhre1 RAD</translation>
    </message>
    <message>
        <source>Tube2 RAD</source>
        <translation>Röhre2 RAD</translation>
    </message>
    <message>
        <source>Counter to read</source>
        <translation>Zu lesender Zähler</translation>
    </message>
    <message>
        <source>The counter that Read asks for</source>
        <translation>Der Zähler, den Lesen abfragt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Reads the chosen counter</source>
        <translation>Liest den gewählten Zähler</translation>
    </message>
    <message>
        <source>Exposure counter</source>
        <translation>Aufnahmezähler</translation>
    </message>
    <message>
        <source>Dosemeter (mGycm2)</source>
        <translation>Dosimeter (mGycm2)</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Resets the dosemeter</source>
        <translation>Setzt das Dosimeter zurück</translation>
    </message>
    <message>
        <source>Last Exposure</source>
        <translation>Letzte Aufn.</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Film Screen</source>
        <translation>Film-Folie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Photomultiplier</source>
        <translation>Photomultiplier</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next pulse rate</source>
        <translation>Nächste Pulsrate</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy time</source>
        <translation>Setzt die Durchleuchtungszeit zurück</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>KVP Tracking</source>
        <translation>kVp-Nachf.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Toggles the automatic brightness system</source>
        <translation>Schaltet die Dosisleistungsregelung um</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch-</translation>
    </message>
    <message>
        <source>Toggles high dose</source>
        <translation>Schaltet Hochdosis um</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy alarm</source>
        <translation>Setzt den Durchleuchtungsalarm zurück</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Röhre</translation>
    </message>
    <message>
        <source>Positioner Interlock</source>
        <translation>Stativ-Verriegel.</translation>
    </message>
    <message>
        <source>Fail Safe</source>
        <translation>Fail Safe</translation>
    </message>
    <message>
        <source>Sync Type</source>
        <translation>Sync-Art</translation>
    </message>
    <message>
        <source>AEC Areas</source>
        <translation>AEC-Felder</translation>
    </message>
    <message>
        <source>KV Tracking</source>
        <translation>kV-Nachf.</translation>
    </message>
    <message>
        <source>Enters or leaves configuration</source>
        <translation>Startet oder verlässt die Konfiguration</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Standard-Konfiguration</translation>
    </message>
    <message>
        <source>Starts a focus change</source>
        <translation>Startet einen Fokuswechsel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Confirms the focus change</source>
        <translation>Bestätigt den Fokuswechsel</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Dismisses the focus change</source>
        <translation>Verwirft den Fokuswechsel</translation>
    </message>
    <message>
        <source>Starts the auto calibration</source>
        <translation>Startet die Autokalibrierung</translation>
    </message>
    <message>
        <source>Ends the auto calibration</source>
        <translation>Beendet die Autokalibrierung</translation>
    </message>
    <message>
        <source>AutoCalibration</source>
        <translation>Autokalibr.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Kalibrierwert</translation>
    </message>
    <message>
        <source>Reads the calibration value</source>
        <translation>Liest den Kalibrierwert</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Stores the calibration value</source>
        <translation>Speichert den Kalibrierwert</translation>
    </message>
    <message>
        <source>Counter to reset</source>
        <translation>Zurückzusetzender Zähler</translation>
    </message>
    <message>
        <source>The counter that Reset resets</source>
        <translation>Der Zähler, den Rücksetzen zurücksetzt</translation>
    </message>
    <message>
        <source>Resets the chosen counter</source>
        <translation>Setzt den gewählten Zähler zurück</translation>
    </message>
    <message>
        <source>Opens or closes the serial port</source>
        <translation>Öffnet oder schließt den seriellen Port</translation>
    </message>
    <message>
        <source>Debug Window</source>
        <translation>Debug-Fenster</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Röhrenwärme</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Minimizes or restores the panel</source>
        <translation>Verkleinert das Panel oder stellt es wieder her</translation>
    </message>
    <message>
        <source>Debug window</source>
        <translation>Debug-Fenster</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Verkehr</translation>
    </message>
    <message>
        <source>Slider maxima</source>
        <translation>Schiebermaxima</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>ERROR %1</source>
        <translation>FEHLER %1</translation>
    </message>
    <message>
        <source>Reset Error</source>
        <translation>Fehler-Reset</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Normalbetrieb</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>RAD-Aufnahme</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>DL-Aufnahme</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autokalibrierung</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Röhre zu heiß</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Bestätigen/Verwerfen</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Autocal-Fehler</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>LARGE</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>KLEIN</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Door open warning</source>
        <translation>Warnung Tür offen</translation>
    </message>
    <message>
        <source>Generator overload warning</source>
        <translation>Warnung Generatorüberlastung</translation>
    </message>
    <message>
        <source>Tube overload warning</source>
        <translation>Warnung Röhrenüberlastung</translation>
    </message>
    <message>
        <source>Rotor warning</source>
        <translation>Warnung Rotor</translation>
    </message>
    <message>
        <source>Overheat warning</source>
        <translation>Warnung Überhitzung</translation>
    </message>
    <message>
        <source>Technique warning</source>
        <translation>Warnung Technik</translation>
    </message>
    <message>
        <source>Collimator warning</source>
        <translation>Warnung Kollimator</translation>
    </message>
</context>
<context>
    <name>ReplayedGenerator</name>
    <message>
        <source>Playing the generator&apos;s side of %1 (%2 frames of the console to compare).</source>
        <translation>Spielt die Generatorseite von %1 ab (%2 Frames der Konsole zum Vergleich).</translation>
    </message>
    <message>
        <source>%1 s  the technician: %2</source>
        <translation>%1 s  der Techniker: %2</translation>
    </message>
    <message>
        <source>The trace is played: no difference.</source>
        <translation>Trace abgespielt: keine Abweichung.</translation>
    </message>
    <message>
        <source>The trace is played: %1 difference(s).</source>
        <translation>Trace abgespielt: %1 Abweichung(en).</translation>
    </message>
    <message>
        <source>Trace Replay</source>
        <translation>Trace-Wiedergabe</translation>
    </message>
    <message>
        <source>%1 s  after the end of the trace, which ends without the program&apos;s closing line: the console&apos;s frames from here are not compared</source>
        <translation>%1 s  nach dem Ende der Trace, die ohne die Schlusszeile des Programms endet: die Frames der Konsole ab hier werden nicht verglichen</translation>
    </message>
    <message>
        <source>Frames after the end of the trace: %1.</source>
        <translation>Frames nach dem Ende der Trace: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Tube 1 RAD (exposures)</source>
        <translation>Röhre 1 RAD (Aufnahmen)</translation>
    </message>
    <message>
        <source>Tube 2 RAD (exposures)</source>
        <translation>Röhre 2 RAD (Aufnahmen)</translation>
    </message>
    <message>
        <source>Fluoroscopy time (s)</source>
        <translation>Durchleuchtungszeit (s)</translation>
    </message>
    <message>
        <source>Tube 3 RAD (exposures)</source>
        <translation>Röhre 3 RAD (Aufnahmen)</translation>
    </message>
    <message>
        <source>Counter %1</source>
        <translation>Zähler %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 getrennt</translation>
    </message>
    <message>
        <source>The serial device went away</source>
        <translation>Das serielle Gerät wurde getrennt</translation>
    </message>
    <message>
        <source>%1 back and opened again</source>
        <translation>%1 wieder da und erneut geöffnet</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 geschlossen</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>The generator stopped answering</source>
        <translation>Der Generator antwortete nicht mehr</translation>
    </message>
    <message>
        <source>%1 trace events could not be written in time</source>
        <translation>%1 Trace-Ereignisse konnten nicht rechtzeitig geschrieben werden</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>Stopped by the console</source>
        <translation>Von der Konsole abgebrochen</translation>
    </message>
    <message>
        <source>Workstation %1: </source>
        <translation>Arbeitsplatz %1: </translation>
    </message>
    <message>
        <source>Workstation ?: </source>
        <translation>Arbeitsplatz ?: </translation>
    </message>
    <message>
        <source>interlock</source>
        <translation>Verriegelung</translation>
    </message>
    <message>
        <source>fail-safe</source>
        <translation>Fail-Safe</translation>
    </message>
    <message>
        <source>detector sync</source>
        <translation>Detektor-Sync</translation>
    </message>
    <message>
        <source>hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>kV tracking</source>
        <translation>kV-Nachführung</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Durchleuchtung</translation>
    </message>
    <message>
        <source>none (RAD)</source>
        <translation>keine (RAD)</translation>
    </message>
    <message>
        <source>fitted (RF)</source>
        <translation>vorhanden (RF)</translation>
    </message>
    <message>
        <source>Workstation interlock</source>
        <translation>Arbeitsplatz-Verriegelung</translation>
    </message>
    <message>
        <source>tube</source>
        <translation>Röhre</translation>
    </message>
    <message>
        <source>working mode</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <source>AEC ion chamber</source>
        <translation>AEC-Ionisationskammer</translation>
    </message>
    <message>
        <source>Left before the end</source>
        <translation>Vor dem Ende verlassen</translation>
    </message>
    <message>
        <source>Left without storing a value</source>
        <translation>Ohne gespeicherten Wert verlassen</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Autocal-Fehler</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Ended by a restart of the generator</source>
        <translation>Durch einen Neustart des Generators beendet</translation>
    </message>
    <message>
        <source>The generator was never reached: the port did not open (%1). Exposures were not re-enabled by the console.</source>
        <translation>Der Generator wurde nie erreicht: der Port öffnete nicht (%1). Die Konsole hat die Aufnahmen nicht wieder freigegeben.</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the port was not open. Exposures were not re-enabled by the console.</source>
        <translation>Die Aufnahmefreigabe konnte nicht gesendet werden: der Port war nicht offen. Die Konsole hat die Aufnahmen nicht wieder freigegeben.</translation>
    </message>
    <message>
        <source>The generator did not acknowledge the exposure enable: check that it allows exposures.</source>
        <translation>Der Generator hat die Aufnahmefreigabe nicht quittiert: prüfen, ob er Aufnahmen zulässt.</translation>
    </message>
    <message>
        <source>The console&apos;s last word to the generator disabled exposures: they were not re-enabled.</source>
        <translation>Das letzte Wort der Konsole an den Generator sperrte die Aufnahmen: sie wurden nicht wieder freigegeben.</translation>
    </message>
    <message>
        <source>Simulated generator — not a service record</source>
        <translation>Simulierter Generator — kein Servicenachweis</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>work order %1</source>
        <translation>Auftrag %1</translation>
    </message>
    <message>
        <source>Generator service visit, recorded by %1.</source>
        <translation>Serviceeinsatz am Generator, aufgezeichnet von %1.</translation>
    </message>
    <message>
        <source>the service console</source>
        <translation>der Servicekonsole</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Service company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Times below</source>
        <translation>Zeiten unten</translation>
    </message>
    <message>
        <source>local time of the console, %1</source>
        <translation>Ortszeit der Konsole, %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The port never opened (%1): the generator was never reached.</source>
        <translation>Der Port öffnete nie (%1): der Generator wurde nie erreicht.</translation>
    </message>
    <message>
        <source>no reason recorded</source>
        <translation>kein Grund aufgezeichnet</translation>
    </message>
    <message>
        <source>The port opened, but the generator never answered.</source>
        <translation>Der Port öffnete, aber der Generator antwortete nie.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Re-enabled by the console at %1</source>
        <translation>Von der Konsole um %1 wieder freigegeben</translation>
    </message>
    <message>
        <source>Neither disabled nor enabled by the console</source>
        <translation>Von der Konsole weder gesperrt noch freigegeben</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the port was not open when the enable was to go out (%1)</source>
        <translation>Von der Konsole nicht wieder freigegeben: der Port war nicht offen, als die Freigabe gesendet werden sollte (%1)</translation>
    </message>
    <message>
        <source>Re-enable sent, but never acknowledged by the generator (given up at %1)</source>
        <translation>Freigabe gesendet, aber vom Generator nie quittiert (aufgegeben um %1)</translation>
    </message>
    <message>
        <source>Left disabled by the console (its last word on them, at %1)</source>
        <translation>Von der Konsole gesperrt gelassen (ihr letztes Wort dazu, um %1)</translation>
    </message>
    <message>
        <source>Generator reached</source>
        <translation>Generator erreicht</translation>
    </message>
    <message>
        <source>Exposures at the end</source>
        <translation>Aufnahmen am Ende</translation>
    </message>
    <message>
        <source>Errors found</source>
        <translation>Gefundene Fehler</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Programmende</translation>
    </message>
    <message>
        <source>The program closed normally</source>
        <translation>Das Programm wurde normal beendet</translation>
    </message>
    <message>
        <source>The trace ends without the program&apos;s closing line (the program was killed or crashed)</source>
        <translation>Die Trace endet ohne die Schlusszeile des Programms (das Programm wurde abgebrochen oder ist abgestürzt)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>on the serial port below</source>
        <translation>an der seriellen Schnittstelle unten</translation>
    </message>
    <message>
        <source>Generator software</source>
        <translation>Generatorsoftware</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>Tubes seen</source>
        <translation>Gesehene Röhren</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>keine gemeldet</translation>
    </message>
    <message>
        <source>Workstations used</source>
        <translation>Benutzte Arbeitsplätze</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>keiner gewählt</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Servicekonsole</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>The generator&apos;s configuration was not opened.</source>
        <translation>Die Konfiguration des Generators wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Seen at</source>
        <translation>Gesehen um</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>No calibration was entered.</source>
        <translation>Es wurde keine Kalibrierung gestartet.</translation>
    </message>
    <message>
        <source>Still open when the trace ends</source>
        <translation>Am Ende der Trace noch offen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Values stored</source>
        <translation>Gespeicherte Werte</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Aufnahmezähler</translation>
    </message>
    <message>
        <source>No exposure counter was read.</source>
        <translation>Es wurde kein Aufnahmezähler gelesen.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>First read</source>
        <translation>Erste Ablesung</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Letzte Ablesung</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Ablesungen</translation>
    </message>
    <message>
        <source>not read before</source>
        <translation>vorher nicht gelesen</translation>
    </message>
    <message>
        <source>not read after</source>
        <translation>nachher nicht gelesen</translation>
    </message>
    <message>
        <source>Counter resets</source>
        <translation>Zähler-Rücksetzungen</translation>
    </message>
    <message>
        <source>Reset at</source>
        <translation>Zurückgesetzt um</translation>
    </message>
    <message>
        <source>Exposures and tube heat</source>
        <translation>Aufnahmen und Röhrenwärme</translation>
    </message>
    <message>
        <source>Highest tube heat</source>
        <translation>Höchste Röhrenwärme</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
    <message>
        <source>Tube heat at the end</source>
        <translation>Röhrenwärme am Ende</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>kVp</source>
        <translation>kVp</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>mAs</source>
        <translation>mAs</translation>
    </message>
    <message>
        <source>No error was shown.</source>
        <translation>Es wurde kein Fehler angezeigt.</translation>
    </message>
    <message>
        <source>not in the description file</source>
        <translation>nicht in der Beschreibungsdatei</translation>
    </message>
    <message>
        <source>no description file</source>
        <translation>keine Beschreibungsdatei</translation>
    </message>
    <message>
        <source>not cleared</source>
        <translation>nicht behoben</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Behoben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>%1 more left out.</source>
        <translation>%1 weitere ausgelassen.</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>Die Leitung</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Geschriebene Frames</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Gelesene Bytes</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Messages dropped unanswered</source>
        <translation>Unbeantwortet verworfene Meldungen</translation>
    </message>
    <message>
        <source>Messages dropped unsent (port not open)</source>
        <translation>Ungesendet verworfene Meldungen (Port nicht offen)</translation>
    </message>
    <message>
        <source>Communication losses</source>
        <translation>Kommunikationsverluste</translation>
    </message>
    <message>
        <source>None counted: the port never opened.</source>
        <translation>Keine gezählt: der Port öffnete nie.</translation>
    </message>
    <message>
        <source>None counted: the generator never answered.</source>
        <translation>Keine gezählt: der Generator antwortete nie.</translation>
    </message>
    <message>
        <source>The generator answered throughout.</source>
        <translation>Der Generator antwortete durchgehend.</translation>
    </message>
    <message>
        <source>not back</source>
        <translation>nicht zurück</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Noticed</source>
        <translation>Bemerkt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>none written</source>
        <translation>keine geschrieben</translation>
    </message>
    <message>
        <source> (part %1, after %2)</source>
        <translation> (Teil %1, nach %2)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>Error descriptions</source>
        <translation>Fehlerbeschreibungen</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Abnahme</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the send queue was full. Exposures were not re-enabled by the console.</source>
        <translation>Die Aufnahmefreigabe konnte nicht gesendet werden: die Sendewarteschlange war voll. Die Konsole hat die Aufnahmen nicht wieder freigegeben.</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the send queue was full when the enable was to go out (%1)</source>
        <translation>Von der Konsole nicht wieder freigegeben: die Sendewarteschlange war voll, als die Freigabe gesendet werden sollte (%1)</translation>
    </message>
    <message>
        <source>Messages the full send queue refused</source>
        <translation>Von der vollen Sendewarteschlange abgewiesene Meldungen</translation>
    </message>
</context>
<context>
    <name>StartupSettings</name>
    <message>
        <source>-%1 (P and the port&apos;s digit, as -P2)</source>
        <translation>-%1 (P und die Ziffer des Ports, z. B. -P2)</translation>
    </message>
    <message>
        <source>-%1 (S and the baud rate, as -S19200)</source>
        <translation>-%1 (S und die Baudrate, z. B. -S19200)</translation>
    </message>
    <message>
        <source>%1=%2 (not a number)</source>
        <translation>%1=%2 (keine Zahl)</translation>
    </message>
    <message>
        <source>Width=%1 (outside %2 to 32767)</source>
        <translation>Width=%1 (außerhalb %2 bis 32767)</translation>
    </message>
    <message>
        <source>Height missing beside Width</source>
        <translation>Height fehlt neben Width</translation>
    </message>
    <message>
        <source>Height=%1 (outside %2 to 32767)</source>
        <translation>Height=%1 (außerhalb %2 bis 32767)</translation>
    </message>
</context>
<context>
    <name>VisitRecord</name>
    <message>
        <source>No service report: %1.</source>
        <translation>Kein Servicebericht: %1.</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Servicebericht: %1</translation>
    </message>
</context>
<context>
    <name>brontix-sim --help</name>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
Without --device it serves a new pseudo-terminal and prints its path first; start the console against it with MENDORA_COM1=&lt;path&gt; mendora -P1.
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Spielt den Röntgengenerator an einer seriellen Leitung für die Servicekonsole.
Ohne --device bedient es ein neues Pseudo-Terminal und gibt zuerst dessen Pfad aus; die Konsole startet man dagegen mit MENDORA_COM1=&lt;Pfad&gt; mendora -P1.
Danach folgt der Verkehr, eine Zeile je Telegramm: &quot;&gt;&gt; ST&quot; empfangen, &quot;&lt;&lt; ST2&quot; gesendet, &quot;!! ...&quot; ein Protokollverstoß der Konsole.</translation>
    </message>
    <message>
        <source>Serve this serial device instead.</source>
        <translation>Stattdessen dieses serielle Gerät bedienen.</translation>
    </message>
    <message>
        <source>Baud rate of --device (default 19200).</source>
        <translation>Baudrate von --device (Vorgabe 19200).</translation>
    </message>
    <message>
        <source>Start already powered, in Normal Operation, without a power-up.</source>
        <translation>Schon eingeschaltet in Normal Operation starten, ohne Hochlauf.</translation>
    </message>
    <message>
        <source>Power-up: silent this long before Initialization (default 2000).</source>
        <translation>Hochlauf: so lange stumm vor Initialization (Vorgabe 2000).</translation>
    </message>
    <message>
        <source>Power-up: Initialization this long before Normal Operation (default 3000).</source>
        <translation>Hochlauf: so lange Initialization vor Normal Operation (Vorgabe 3000).</translation>
    </message>
    <message>
        <source>Answer this long after a command (default 5); above 350 the console retries.</source>
        <translation>So lange nach einem Befehl antworten (Vorgabe 5); über 350 wiederholt die Konsole.</translation>
    </message>
    <message>
        <source>Raise a generator error this long after the start.</source>
        <translation>So lange nach dem Start einen Generatorfehler auslösen.</translation>
    </message>
    <message>
        <source>The code of that error (default 20).</source>
        <translation>Der Code dieses Fehlers (Vorgabe 20).</translation>
    </message>
    <message>
        <source>Stop answering this long after the start.</source>
        <translation>So lange nach dem Start nicht mehr antworten.</translation>
    </message>
    <message>
        <source>Answer again after this long silent (default: stay silent).</source>
        <translation>Nach so langer Stille wieder antworten (Vorgabe: stumm bleiben).</translation>
    </message>
    <message>
        <source>Leave out every n-th &quot;AK&quot;.</source>
        <translation>Jedes n-te &quot;AK&quot; weglassen.</translation>
    </message>
    <message>
        <source>Send a burst of random bytes every ms.</source>
        <translation>Alle ms einen Schwall Zufallsbytes senden.</translation>
    </message>
    <message>
        <source>Bytes in each burst of garbage (default 16).</source>
        <translation>Bytes je Störschwall (Vorgabe 16).</translation>
    </message>
    <message>
        <source>Seed of the garbage (default 1).</source>
        <translation>Startwert der Störbytes (Vorgabe 1).</translation>
    </message>
    <message>
        <source>A third tube is fitted.</source>
        <translation>Eine dritte Röhre ist eingebaut.</translation>
    </message>
    <message>
        <source>With --third-tube: the tube 2 counter reply carries tube 3 as well (&quot;TC1&quot; count - count).</source>
        <translation>Mit --third-tube: die Zählerantwort von Röhre 2 trägt auch Röhre 3 (&quot;TC1&quot; Zahl - Zahl).</translation>
    </message>
    <message>
        <source>A generator without fluoroscopy.</source>
        <translation>Ein Generator ohne Durchleuchtung.</translation>
    </message>
    <message>
        <source>Auto calibration ends in Autocal error instead of Autocal OK.</source>
        <translation>Die Autokalibrierung endet in Autocal error statt Autocal OK.</translation>
    </message>
    <message>
        <source>A failed auto calibration asks &quot;CAR1&quot; whether to retry.</source>
        <translation>Eine fehlgeschlagene Autokalibrierung fragt mit &quot;CAR1&quot;, ob wiederholt wird.</translation>
    </message>
    <message>
        <source>Auto calibration reports its result straight from the last exposure; a retry question then waits in Autocal error.</source>
        <translation>Die Autokalibrierung meldet ihr Ergebnis direkt nach der letzten Aufnahme; eine Wiederholungsfrage wartet dann in Autocal error.</translation>
    </message>
    <message>
        <source>Faults of a field line to play now and then, as the fault campaign does: any of corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separated by commas, or all.</source>
        <translation>Fehler einer Leitung im Feld, die dann und wann gespielt werden, wie es die Fehlerkampagne tut: beliebige von corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, durch Kommas getrennt, oder all.</translation>
    </message>
    <message>
        <source>With --faults: one strikes every ms (default 5000).</source>
        <translation>Mit --faults: alle ms tritt einer auf (Vorgabe 5000).</translation>
    </message>
    <message>
        <source>Software version reported on &quot;VR?&quot;.</source>
        <translation>Auf &quot;VR?&quot; gemeldete Softwareversion.</translation>
    </message>
    <message>
        <source>End reply lines with LF instead of ETX.</source>
        <translation>Antwortzeilen mit LF statt ETX beenden.</translation>
    </message>
    <message>
        <source>Print the path only, no traffic.</source>
        <translation>Nur den Pfad ausgeben, keinen Verkehr.</translation>
    </message>
    <message>
        <source>Play the generator&apos;s side of a recorded trace back to the console and report where its frames differ; the simulator&apos;s own options do not apply.</source>
        <translation>Die Generatorseite einer aufgezeichneten Trace an die Konsole zurückspielen und melden, wo deren Frames abweichen; die eigenen Optionen des Simulators gelten dann nicht.</translation>
    </message>
    <message>
        <source>With --replay: play this many times faster (0.1 to 100, default 1).</source>
        <translation>Mit --replay: so viel schneller abspielen (0.1 bis 100, Vorgabe 1).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>Die Sprache der Texte: de, es, fr, it, pt_BR oder en für Englisch (Vorgabe: die des Desktops).</translation>
    </message>
    <message>
        <source>The same as --device: the pseudo-terminal or serial device to serve.</source>
        <translation>Wie --device: das zu bedienende Pseudo-Terminal oder serielle Gerät.</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Diesen Text ausgeben.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Die Version ausgeben.</translation>
    </message>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
It serves the COM port named by --device and prints its name first: one end of a null-modem cable or of a pair of virtual COM ports, the console on the other end (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Spielt den Röntgengenerator an einer seriellen Leitung für die Servicekonsole.
Es bedient die mit --device genannte COM-Schnittstelle und gibt zuerst deren Namen aus: ein Ende eines Nullmodemkabels oder eines Paars virtueller COM-Schnittstellen, die Konsole am anderen Ende (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
Danach folgt der Verkehr, eine Zeile je Telegramm: &quot;&gt;&gt; ST&quot; empfangen, &quot;&lt;&lt; ST2&quot; gesendet, &quot;!! ...&quot; ein Protokollverstoß der Konsole.</translation>
    </message>
</context>
<context>
    <name>ctrMendoraConsole</name>
    <message>
        <source>Initializing Auto Calibration</source>
        <translation>Autokalibrierung wird initialisiert</translation>
    </message>
    <message>
        <source>Exiting Auto Calibration</source>
        <translation>Autokalibrierung wird verlassen</translation>
    </message>
    <message>
        <source>Entering Auto Calibration</source>
        <translation>Autokalibrierung wird gestartet</translation>
    </message>
    <message>
        <source>Aborting Auto Calibration</source>
        <translation>Autokalibrierung wird abgebrochen</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autokalibrierung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Exiting Configuration</source>
        <translation>Konfiguration wird verlassen</translation>
    </message>
    <message>
        <source>Entering Configuration</source>
        <translation>Konfiguration wird gestartet</translation>
    </message>
    <message>
        <source>Exiting Calibration</source>
        <translation>Kalibrierung wird verlassen</translation>
    </message>
    <message>
        <source>Entering Calibration</source>
        <translation>Kalibrierung wird gestartet</translation>
    </message>
    <message>
        <source>Reading Exposure Counters</source>
        <translation>Aufnahmezähler werden gelesen</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Closing ...</source>
        <translation>Wird beendet ...</translation>
    </message>
    <message>
        <source>Communications ERROR</source>
        <translation>Kommunikations-FEHLER</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Powering Up</source>
        <translation>Fährt hoch</translation>
    </message>
    <message>
        <source>Press Confirm to Start</source>
        <translation>Zum Start Bestätigen drücken</translation>
    </message>
    <message>
        <source>Or Dismiss to Exit</source>
        <translation>Oder Verwerfen zum Beenden</translation>
    </message>
    <message>
        <source>No Answer from the Generator</source>
        <translation>Keine Antwort vom Generator</translation>
    </message>
    <message>
        <source>Press Prep and Expose</source>
        <translation>Prep und Expose drücken</translation>
    </message>
    <message>
        <source>POWER UP THE GENERATOR</source>
        <translation>GENERATOR EINSCHALTEN</translation>
    </message>
    <message>
        <source>NOT OPEN</source>
        <translation>NICHT OFFEN</translation>
    </message>
    <message>
        <source>Trying again ...</source>
        <translation>Neuer Versuch ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>EXPOSURE ABORTED BY BACK-UP TIMER</source>
        <translation>AUFNAHME DURCH BACK-UP-TIMER ABGEBROCHEN</translation>
    </message>
    <message>
        <source>WRONG AEC SELECTION</source>
        <translation>FALSCHE AEC-AUSWAHL</translation>
    </message>
    <message>
        <source>WORKSTATION INTERLOCK</source>
        <translation>ARBEITSPLATZ-VERRIEGELUNG</translation>
    </message>
    <message>
        <source>Read Exposure Counters</source>
        <translation>Aufnahmezähler lesen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Manuelle Kalibrierung</translation>
    </message>
    <message>
        <source>RESET ERROR</source>
        <translation>FEHLER-RESET</translation>
    </message>
    <message>
        <source>EXPOSURE COUNTERS</source>
        <translation>AUFNAHMEZÄHLER</translation>
    </message>
    <message>
        <source>TUBE 1 RAD</source>
        <translation>RÖHRE 1 RAD</translation>
    </message>
    <message>
        <source>TUBE 2 RAD</source>
        <translation>RÖHRE 2 RAD</translation>
    </message>
    <message>
        <source>FLUORO</source>
        <translation>DL</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 1?</source>
        <translation>RAD-Aufnahmezähler von Röhre 1 wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 2?</source>
        <translation>RAD-Aufnahmezähler von Röhre 2 wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 3?</source>
        <translation>RAD-Aufnahmezähler von Röhre 3 wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you really want to reset fluoro time exposure counter?</source>
        <translation>Durchleuchtungszeit-Zähler wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rücksetzen</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Protokollfehler</translation>
    </message>
    <message>
        <source>ATP Calibration Dip Switch Error</source>
        <translation>Fehler ATP-Kalibrier-DIP-Schalter</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Servicekonsole</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Aufnahmezähler</translation>
    </message>
    <message>
        <source>%1 counter</source>
        <translation>Zähler %1</translation>
    </message>
    <message>
        <source>Hold ten seconds to reset the %1 counter</source>
        <translation>Zehn Sekunden halten, um den Zähler %1 zurückzusetzen</translation>
    </message>
    <message>
        <source>TUBE 3 RAD</source>
        <translation>RÖHRE 3 RAD</translation>
    </message>
    <message>
        <source>Reset question</source>
        <translation>Rücksetzfrage</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Generator Service Mode</source>
        <translation>Generator-Servicemodus</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Softwareversionen</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Error description</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Actual Exposure Parameters</source>
        <translation>Aktuelle Aufnahmewerte</translation>
    </message>
    <message>
        <source>Actual %1</source>
        <translation>Aktuell %1</translation>
    </message>
    <message>
        <source>Go to User Mode</source>
        <translation>Zum Benutzermodus</translation>
    </message>
    <message>
        <source>Vexa Calibration</source>
        <translation>Vexa-Kalibrierung</translation>
    </message>
    <message>
        <source>VedurEzid Calibration</source>
        <translation>VedurEzid-Kalibrierung</translation>
    </message>
    <message>
        <source>Vexa calibration</source>
        <translation>Vexa-Kalibrierung</translation>
    </message>
    <message>
        <source>VedurEzid calibration</source>
        <translation>VedurEzid-Kalibrierung</translation>
    </message>
    <message>
        <source>Vexa Autotracking Analog Signals Calibration</source>
        <translation>Vexa-Autotracking: Kalibrierung der Analogsignale</translation>
    </message>
    <message>
        <source>ADC Readout</source>
        <translation>ADC-Wert</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Sends the %1 point</source>
        <translation>Sendet den Punkt %1</translation>
    </message>
    <message>
        <source>%1 ADC readout</source>
        <translation>ADC-Wert %1</translation>
    </message>
    <message>
        <source>REMOTE POSITIONER CONFIGURATION</source>
        <translation>KONFIGURATION FERNSTATIV</translation>
    </message>
    <message>
        <source>Point parameter</source>
        <translation>Punktparameter</translation>
    </message>
    <message>
        <source>Parameter up</source>
        <translation>Parameter auf</translation>
    </message>
    <message>
        <source>Parameter down</source>
        <translation>Parameter ab</translation>
    </message>
    <message>
        <source>ADC Value</source>
        <translation>ADC-Wert</translation>
    </message>
    <message>
        <source>ADC value</source>
        <translation>ADC-Wert</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Next Point</source>
        <translation>Nächster Punkt</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>%1 parameter</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>%1 ADC</source>
        <translation>ADC %1</translation>
    </message>
    <message>
        <source>Request calibration</source>
        <translation>Kalibrierung abfragen</translation>
    </message>
    <message>
        <source>SID up</source>
        <translation>SID auf</translation>
    </message>
    <message>
        <source>SID down</source>
        <translation>SID ab</translation>
    </message>
    <message>
        <source>Store New SID</source>
        <translation>Neuen SID speichern</translation>
    </message>
    <message>
        <source>Stored SID</source>
        <translation>Gespeicherter SID</translation>
    </message>
    <message>
        <source>Request stored SID</source>
        <translation>Gespeicherten SID abfragen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>PT%1 Parameter</source>
        <translation>PT%1 Parameter</translation>
    </message>
    <message>
        <source>Please check comunication<byte value="xd"/>
between console and generator</source>
        <translation>Bitte Kommunikation zwischen<byte value="xd"/>
Konsole und Generator prüfen</translation>
    </message>
    <message>
        <source>Please check calibration dip switch <byte value="xd"/>
and toggle with power off</source>
        <translation>Bitte Kalibrier-DIP-Schalter prüfen<byte value="xd"/>
und bei ausgeschaltetem Gerät umlegen</translation>
    </message>
    <message>
        <source>Leaves the current mode; in the idle state, ends the program</source>
        <translation>Verlässt den aktuellen Modus; im Ruhezustand beendet es das Programm</translation>
    </message>
    <message>
        <source>SOFTWARE VERSIONS</source>
        <translation>SOFTWAREVERSIONEN</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>Generator %1</translation>
    </message>
    <message>
        <source>Ceiling Suspension Longitudinal Position</source>
        <translation>Deckenstativ Längsposition</translation>
    </message>
    <message>
        <source>Table Tray Position Calibration</source>
        <translation>Kalibrierung Position Tischlade</translation>
    </message>
    <message>
        <source>Table Tray Position</source>
        <translation>Position Tischlade</translation>
    </message>
    <message>
        <source>Tube Alfa Calibration</source>
        <translation>Kalibrierung Röhre Alfa</translation>
    </message>
    <message>
        <source>Tube Alfa Angle</source>
        <translation>Röhrenwinkel Alfa</translation>
    </message>
    <message>
        <source>Tube Beta Calibration</source>
        <translation>Kalibrierung Röhre Beta</translation>
    </message>
    <message>
        <source>Tube Beta Angle</source>
        <translation>Röhrenwinkel Beta</translation>
    </message>
    <message>
        <source>SID Calibration</source>
        <translation>SID-Kalibrierung</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>This parameter is too large for a calibration point: nothing was stored.</source>
        <translation>Dieser Parameter ist für einen Kalibrierpunkt zu groß: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Not an ADC reading (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Kein ADC-Wert (eine ganze Zahl von 0 bis 32767): nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Not a SID (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Kein SID (eine ganze Zahl von 0 bis 32767): nichts wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrASelFocusOrParam</name>
    <message>
        <source>     Select focus for mA auto calibration</source>
        <translation>     Fokus für die mA-Autokalibrierung wählen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>    Or extended memory location for auto calibration</source>
        <translation>    Oder erweiterten Speicherplatz zur Autokalibrierung</translation>
    </message>
    <message>
        <source>Extended memory location</source>
        <translation>Erweiterter Speicherplatz</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auto calibration selection</source>
        <translation>Auswahl der Autokalibrierung</translation>
    </message>
    <message>
        <source>Auto calibration of the mA of the chosen focus</source>
        <translation>Autokalibrierung des mA des gewählten Fokus</translation>
    </message>
    <message>
        <source>Auto calibration of the extended memory location</source>
        <translation>Autokalibrierung des erweiterten Speicherplatzes</translation>
    </message>
    <message>
        <source>Next extended memory location</source>
        <translation>Nächster erweiterter Speicherplatz</translation>
    </message>
    <message>
        <source>Previous extended memory location</source>
        <translation>Vorheriger erweiterter Speicherplatz</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrAWarning</name>
    <message>
        <source>You are about to enter the autocalibration procedure. </source>
        <translation>Sie starten jetzt die Autokalibrierung. </translation>
    </message>
    <message>
        <source>For mA auto calibration,  it initializes all the calibrated currents for the focus selected. </source>
        <translation>Bei der mA-Autokalibrierung werden alle kalibrierten Ströme des gewählten Fokus zurückgesetzt. </translation>
    </message>
    <message>
        <source>For extended memory location auto calibration,  it initializes its value.</source>
        <translation>Bei einem erweiterten Speicherplatz wird dessen Wert zurückgesetzt.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Auto calibration warning</source>
        <translation>Warnung zur Autokalibrierung</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrMendoraError</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please check calibration dip switch<byte value="xd"/>
and toggle with power off</source>
        <translation>Bitte Kalibrier-DIP-Schalter prüfen<byte value="xd"/>
und bei ausgeschaltetem Gerät umlegen</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrSelWS</name>
    <message>
        <source>    Select a Workstation</source>
        <translation>    Arbeitsplatz wählen</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Workstation selection</source>
        <translation>Auswahl des Arbeitsplatzes</translation>
    </message>
    <message>
        <source>Next workstation</source>
        <translation>Nächster Arbeitsplatz</translation>
    </message>
    <message>
        <source>Previous workstation</source>
        <translation>Vorheriger Arbeitsplatz</translation>
    </message>
    <message>
        <source>Select a Workstation</source>
        <translation>Arbeitsplatz wählen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Some settings of Mendora.ini were ignored.</source>
        <translation>Einige Einstellungen der Mendora.ini wurden ignoriert.</translation>
    </message>
    <message>
        <source>Some switches of the command line were ignored.</source>
        <translation>Einige Schalter der Befehlszeile wurden ignoriert.</translation>
    </message>
    <message>
        <source>Cannot open port COM%1</source>
        <translation>Port COM%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Not a valid baudrate: %1</source>
        <translation>Keine gültige Baudrate: %1</translation>
    </message>
    <message>
        <source>Device: %1
Reason: %2</source>
        <translation>Gerät: %1
Grund: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Cannot Open Port: %1</source>
        <translation>Port kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Brontix Generator Service  Application</source>
        <translation>Brontix Generator Service  Anwendung</translation>
    </message>
</context>
<context>
    <name>frmSimulator</name>
    <message>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Normalbetrieb</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>RAD-Aufnahme</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>DL-Aufnahme</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autokalibrierung</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Röhre zu heiß</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Bestätigen/Verwerfen</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Autocal-Fehler</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Generator state</source>
        <translation>Generatorzustand</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Röhrenwärme</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Exposures</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Durchleuchtung</translation>
    </message>
    <message>
        <source>Fluoroscopy time</source>
        <translation>Durchleuchtungszeit</translation>
    </message>
    <message>
        <source>Errors and phases</source>
        <translation>Fehler und Phasen</translation>
    </message>
    <message>
        <source>Code </source>
        <translation>Code </translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Raise Error</source>
        <translation>Fehler auslösen</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>The phase that Go to Phase reports</source>
        <translation>Die Phase, die &quot;Zur Phase&quot; meldet</translation>
    </message>
    <message>
        <source>Go to Phase</source>
        <translation>Zur Phase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Silent: the generator stops answering</source>
        <translation>Stumm: der Generator antwortet nicht mehr</translation>
    </message>
    <message>
        <source>Protocol violations</source>
        <translation>Protokollverstöße</translation>
    </message>
    <message>
        <source>Show status polls</source>
        <translation>Statusabfragen zeigen</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Verkehr</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Powering up: silent for a moment, then Initialization.</source>
        <translation>Fährt hoch: kurz stumm, dann Initialisierung.</translation>
    </message>
    <message>
        <source>Switched off: nothing answers on the line.</source>
        <translation>Ausgeschaltet: auf der Leitung antwortet nichts.</translation>
    </message>
    <message>
        <source>Error %1 raised.</source>
        <translation>Fehler %1 ausgelöst.</translation>
    </message>
    <message>
        <source>RAD exposure with the current technique.</source>
        <translation>RAD-Aufnahme mit der aktuellen Technik.</translation>
    </message>
    <message>
        <source>No exposure: the generator must be idle in Normal Operation or Calibration, with exposures enabled by the console.</source>
        <translation>Keine Aufnahme: der Generator muss ruhend in Normalbetrieb oder Kalibrierung sein, Aufnahmen von der Konsole freigegeben.</translation>
    </message>
    <message>
        <source>Fluoroscopy for %1 s.</source>
        <translation>Durchleuchtung für %1 s.</translation>
    </message>
    <message>
        <source>No fluoroscopy: the generator must be idle in Normal Operation, with exposures enabled by the console.</source>
        <translation>Keine Durchleuchtung: der Generator muss ruhend im Normalbetrieb sein, Aufnahmen von der Konsole freigegeben.</translation>
    </message>
    <message>
        <source>Reported phase %1 %2.</source>
        <translation>Gemeldete Phase %1 %2.</translation>
    </message>
    <message>
        <source>Silent: the console should report a communications error after about 30 seconds.</source>
        <translation>Stumm: die Konsole sollte nach etwa 30 Sekunden einen Kommunikationsfehler melden.</translation>
    </message>
    <message>
        <source>Answering again.</source>
        <translation>Antwortet wieder.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Powered, not answering yet</source>
        <translation>Eingeschaltet, antwortet noch nicht</translation>
    </message>
    <message>
        <source>Phase %1 %2</source>
        <translation>Phase %1 %2</translation>
    </message>
    <message>
        <source> (silent)</source>
        <translation> (stumm)</translation>
    </message>
    <message>
        <source>Tube heat %1 %</source>
        <translation>Röhrenwärme %1 %</translation>
    </message>
    <message>
        <source>No protocol violation by the console.</source>
        <translation>Kein Protokollverstoß der Konsole.</translation>
    </message>
    <message>
        <source>Protocol violations by the console: %1; last: %2 in phase %3 (%4)</source>
        <translation>Protokollverstöße der Konsole: %1; zuletzt: %2 in Phase %3 (%4)</translation>
    </message>
    <message>
        <source>Generator Simulator</source>
        <translation>Generatorsimulator</translation>
    </message>
    <message>
        <source>Error %1 raised: %2.</source>
        <translation>Fehler %1 ausgelöst: %2.</translation>
    </message>
    <message>
        <source>Powered up: the generator is in Normal Operation.</source>
        <translation>Eingeschaltet: der Generator ist im Normalbetrieb.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>

Mendora starts with its default settings and keeps no files. Remove what is in the way, or name a folder with MENDORA_HOME, and start Mendora again.</source>
        <translation>

Mendora startet mit seinen Standardeinstellungen und speichert keine Dateien. Entfernen Sie, was im Weg ist, oder geben Sie mit MENDORA_HOME einen Ordner an, und starten Sie Mendora erneut.</translation>
    </message>
    <message>
        <source>The folder for Mendora&apos;s files cannot be used.</source>
        <translation>Der Ordner für die Dateien von Mendora ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>mendora: no display was found; the console needs one for its window.
Start it in a desktop session, or without a screen as
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(the console against its built-in generator simulator). --help, --version, --paths
and --list-ports need no display.
</source>
        <translation>mendora: keine Anzeige gefunden; die Konsole braucht eine für ihr Fenster.
Starten Sie sie in einer Desktop-Sitzung oder ohne Bildschirm als
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(die Konsole mit ihrem eingebauten Generatorsimulator). --help, --version, --paths
und --list-ports brauchen keine Anzeige.
</translation>
    </message>
    <message>
        <source>Check the generator before it is used.</source>
        <translation>Prüfen Sie den Generator, bevor er benutzt wird.</translation>
    </message>
</context>
<context>
    <name>mendora --help</name>
    <message>
        <source>Usage: mendora [-P&lt;digit&gt;] [-S&lt;baud&gt;] [-FitToScreen] [-ResetCounters] [-VEXA]
               [-Simulate] [-replay TRACE] [-logFile] [-swsync]
       mendora --help | --version | --paths | --list-ports

The service console for an X-ray generator on a serial line.

Switches (each after a &quot;-&quot;; letter case counts; with any &quot;-&quot; on the command line
Mendora.ini is not read):
  -P&lt;digit&gt;       serial port number 1 to 6 (default 1)
  -S&lt;baud&gt;        baud rate, 9600 or 19200 (default 19200)
  -FitToScreen    fill the screen
  -ResetCounters  offer the reset of the exposure counters
  -VEXA           offer the autotracking calibration
  -Simulate       talk to a generator simulator inside the program, not a serial port
  -replay TRACE   with -Simulate: the generator&apos;s side of a recorded trace instead
  -logFile        write the traffic to log.txt in the program directory
  -swsync         offer the panel&apos;s Expose button for software-synchronised exposures

Options (whole arguments only, answered without starting the console):
  --help          print this text
  --version       print the version
  --paths         print the program directory and its files, making the folder when
                  it is not there yet; exit status 1 when it cannot be made
  --list-ports    print the serial ports of this system and the device of each port
                  number

Language (a whole argument too):
  --language CODE the language of the texts: de, es, fr, it, pt_BR, or en for English
                  (default: LANGUAGE in [CONFIG] of Mendora.ini, else the desktop&apos;s)

Environment:
  MENDORA_HOME    the program directory
  MENDORA_COM&lt;n&gt;  the device of port number n (MENDORA_COM1=/dev/ttyUSB0)

The program directory is MENDORA_HOME when set; else the program&apos;s own folder when it
holds Mendora.ini; else the per-user data folder (~/.local/share/Mendora), made on first
start. It holds Mendora.ini (start-up settings, [CONFIG] and [PORTS]), temp.ini
(generator options), error_info.txt (error descriptions) and log.txt (traffic log).
Without MENDORA_COM&lt;n&gt; the device of port n is key COM&lt;n&gt; of [PORTS] in Mendora.ini,
else /dev/ttyS&lt;n-1&gt;.

Beside it: brontix-sim, the generator simulator on a pseudo-terminal, and
mendora-report, which writes the service report of a visit again from its trace.
[REPORT] in Mendora.ini names the company, technician, customer, hospital, room
and work order of the report.

See mendora(1).
</source>
        <translation>Aufruf: mendora [-P&lt;Ziffer&gt;] [-S&lt;Baud&gt;] [-FitToScreen] [-ResetCounters] [-VEXA]
                [-Simulate] [-replay TRACE] [-logFile] [-swsync]
        mendora --help | --version | --paths | --list-ports

Die Servicekonsole für einen Röntgengenerator an einer seriellen Leitung.

Schalter (jeweils nach einem &quot;-&quot;; Groß- und Kleinschreibung zählt; steht ein &quot;-&quot;
in der Befehlszeile, wird Mendora.ini nicht gelesen):
  -P&lt;Ziffer&gt;      serieller Port 1 bis 6 (Vorgabe 1)
  -S&lt;Baud&gt;        Baudrate, 9600 oder 19200 (Vorgabe 19200)
  -FitToScreen    den Bildschirm füllen
  -ResetCounters  das Rücksetzen der Aufnahmezähler anbieten
  -VEXA           die Autotracking-Kalibrierung anbieten
  -Simulate       mit einem Generatorsimulator im Programm sprechen, nicht mit einem
                  seriellen Port
  -replay TRACE   mit -Simulate: stattdessen die Generatorseite einer aufgezeichneten
                  Trace
  -logFile        den Verkehr in log.txt im Programmordner schreiben
  -swsync         die Expose-Taste des Panels für softwaresynchronisierte Aufnahmen
                  anbieten

Optionen (nur als ganze Argumente, beantwortet ohne die Konsole zu starten):
  --help          diesen Text ausgeben
  --version       die Version ausgeben
  --paths         den Programmordner und seine Dateien ausgeben und den Ordner anlegen,
                  wenn er fehlt; Rückgabewert 1, wenn er nicht angelegt werden kann
  --list-ports    die seriellen Ports dieses Systems und das Gerät jeder Portnummer
                  ausgeben

Sprache (ebenfalls als ganzes Argument):
  --language CODE die Sprache der Texte: de, es, fr, it, pt_BR oder en für Englisch
                  (Vorgabe: LANGUAGE in [CONFIG] der Mendora.ini, sonst die des
                  Desktops)

Umgebung:
  MENDORA_HOME    der Programmordner
  MENDORA_COM&lt;n&gt;  das Gerät der Portnummer n (MENDORA_COM1=/dev/ttyUSB0)

Der Programmordner ist MENDORA_HOME, wenn gesetzt; sonst der Ordner des Programms,
wenn er Mendora.ini enthält; sonst der Datenordner des Benutzers
(~/.local/share/Mendora), beim ersten Start angelegt. Er enthält Mendora.ini
(Starteinstellungen, [CONFIG] und [PORTS]), temp.ini (Generatoroptionen),
error_info.txt (Fehlerbeschreibungen) und log.txt (Verkehrsprotokoll).
Ohne MENDORA_COM&lt;n&gt; ist das Gerät von Port n der Schlüssel COM&lt;n&gt; in [PORTS] der
Mendora.ini, sonst /dev/ttyS&lt;n-1&gt;.

Daneben: brontix-sim, der Generatorsimulator an einem Pseudo-Terminal, und
mendora-report, das den Servicebericht eines Einsatzes aus seiner Trace neu schreibt.
[REPORT] in Mendora.ini nennt Firma, Techniker, Kunde, Krankenhaus, Raum und
Auftragsnummer für den Bericht.

Siehe mendora(1).
</translation>
    </message>
    <message>
        <source>Try mendora --help.
</source>
        <translation>Siehe mendora --help.
</translation>
    </message>
</context>
<context>
    <name>mendora-report --help</name>
    <message>
        <source>Rebuilds the service report of a visit (HTML and PDF) from its trace. Who made the visit and where come from the trace ([REPORT] of Mendora.ini at the visit); the options below fill or replace them.</source>
        <translation>Erstellt den Servicebericht eines Einsatzes (HTML und PDF) aus seiner Trace neu. Wer den Einsatz gemacht hat und wo, steht in der Trace ([REPORT] der Mendora.ini beim Einsatz); die Optionen unten ergänzen oder ersetzen es.</translation>
    </message>
    <message>
        <source>The trace file.</source>
        <translation>Die Trace-Datei.</translation>
    </message>
    <message>
        <source>Write the report into this folder (default: the current folder).</source>
        <translation>Den Bericht in diesen Ordner schreiben (Vorgabe: der aktuelle Ordner).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>Die Sprache der Texte: de, es, fr, it, pt_BR oder en für Englisch (Vorgabe: die des Desktops).</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Diesen Text ausgeben.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Die Version ausgeben.</translation>
    </message>
    <message>
        <source>The service company.</source>
        <translation>Die Servicefirma.</translation>
    </message>
    <message>
        <source>The technician.</source>
        <translation>Der Techniker.</translation>
    </message>
    <message>
        <source>The customer who signs the report.</source>
        <translation>Der Kunde, der den Bericht unterschreibt.</translation>
    </message>
    <message>
        <source>The hospital or site.</source>
        <translation>Das Krankenhaus oder der Standort.</translation>
    </message>
    <message>
        <source>The room of the equipment.</source>
        <translation>Der Raum des Geräts.</translation>
    </message>
    <message>
        <source>The work order number.</source>
        <translation>Die Auftragsnummer.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>permissionHint</name>
    <message>
        <source>The user running Mendora must be allowed to use %1.</source>
        <translation>Der Benutzer, der Mendora ausführt, muss %1 benutzen dürfen.</translation>
    </message>
    <message>
        <source>The user running Mendora%1 is not allowed to use %2.</source>
        <translation>Der Benutzer, der Mendora ausführt%1, darf %2 nicht benutzen.</translation>
    </message>
    <message>
        <source> Serial devices usually belong to the group &quot;dialout&quot;: add the user to it with
    sudo usermod -aG dialout $USER
then log out and log in again.</source>
        <translation> Serielle Geräte gehören meist der Gruppe &quot;dialout&quot;: den Benutzer hinzufügen mit
    sudo usermod -aG dialout $USER
dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which may not use it either: a udev rule must give it to a group such as &quot;dialout&quot;.</source>
        <translation> Es gehört der Gruppe &quot;%1&quot;, die es auch nicht benutzen darf: eine udev-Regel muss es einer Gruppe wie &quot;dialout&quot; geben.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which the user is in already: something else keeps the device from the user.</source>
        <translation> Es gehört der Gruppe &quot;%1&quot;, in der der Benutzer schon ist: etwas anderes hält das Gerät vom Benutzer fern.</translation>
    </message>
    <message>
        <source> The user is in the group &quot;%1&quot; already, but this session started before: log out and log in again.</source>
        <translation> Der Benutzer ist schon in der Gruppe &quot;%1&quot;, aber diese Sitzung begann vorher: ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;: add the user to it with
    sudo usermod -aG %1 $USER
then log out and log in again.</source>
        <translation> Es gehört der Gruppe &quot;%1&quot;: den Benutzer hinzufügen mit
    sudo usermod -aG %1 $USER
dann ab- und wieder anmelden.</translation>
    </message>
</context>
<context>
    <name>portOpenHint</name>
    <message>
        <source>Another program holds %1: Windows lets one program at a time use a COM port. Close it (a terminal program, a second Mendora, a modem or synchronisation tool) and open the port again.</source>
        <translation>Ein anderes Programm belegt %1: Windows lässt jeweils nur ein Programm eine COM-Schnittstelle benutzen. Schließen Sie es (ein Terminalprogramm, ein zweites Mendora, ein Modem- oder Synchronisationsprogramm) und öffnen Sie die Schnittstelle erneut.</translation>
    </message>
    <message>
        <source>This PC has no %1; its COM ports: %2. &quot;mendora --list-ports&quot; says which adapter each is (the Device Manager lists them under &quot;Ports (COM &amp; LPT)&quot;); name the adapter&apos;s port for the port number in Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</source>
        <translation>Dieser PC hat kein %1; seine COM-Schnittstellen: %2. &quot;mendora --list-ports&quot; zeigt, welcher Adapter welche ist (der Geräte-Manager führt sie unter &quot;Anschlüsse (COM &amp; LPT)&quot;); tragen Sie die Schnittstelle des Adapters für die Portnummer in Mendora.ini ein, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
</TS>
