<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GeneratorPanel</name>
    <message>
        <source>Generator panel</source>
        <translation>Pannello del generatore</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Gen. Over.</source>
        <translation>Sovr. gen.</translation>
    </message>
    <message>
        <source>Tube Over.</source>
        <translation>Sovr. tubo</translation>
    </message>
    <message>
        <source>Rotor</source>
        <translation>Rotore</translation>
    </message>
    <message>
        <source>Overheat</source>
        <translation>Surriscald.</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Tecnica</translation>
    </message>
    <message>
        <source>Collimator</source>
        <translation>Collimatore</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 su</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 giù</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>KVP tracking</source>
        <translation>Inseguimento kVp</translation>
    </message>
    <message>
        <source>Calibration value</source>
        <translation>Valore di calibrazione</translation>
    </message>
    <message>
        <source>Fluoro</source>
        <translation>Fluoro</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Comm</source>
        <translation>Com.</translation>
    </message>
    <message>
        <source> Main Menu </source>
        <translation> Menu principale </translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source> Service Menu  </source>
        <translation> Menu servizio  </translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Princ.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Toggles the focal spot</source>
        <translation>Cambia il fuoco</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Expose</translation>
    </message>
    <message>
        <source>Exposure Counters</source>
        <translation>Contatori esp.</translation>
    </message>
    <message>
        <source>Tube1 RAD</source>
        <translation>Tubo1 RAD</translation>
    </message>
    <message>
        <source>Tube2 RAD</source>
        <translation>Tubo2 RAD</translation>
    </message>
    <message>
        <source>Counter to read</source>
        <translation>Contatore da leggere</translation>
    </message>
    <message>
        <source>The counter that Read asks for</source>
        <translation>Il contatore che Leggi richiede</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Reads the chosen counter</source>
        <translation>Legge il contatore scelto</translation>
    </message>
    <message>
        <source>Exposure counter</source>
        <translation>Contatore esposizioni</translation>
    </message>
    <message>
        <source>Dosemeter (mGycm2)</source>
        <translation>Dosimetro (mGycm2)</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Resets the dosemeter</source>
        <translation>Azzera il dosimetro</translation>
    </message>
    <message>
        <source>Last Exposure</source>
        <translation>Ultima esp.</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Accumulata</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Campi</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Film Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Photomultiplier</source>
        <translation>Fotomoltiplicatore</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Succ.</translation>
    </message>
    <message>
        <source>Next pulse rate</source>
        <translation>Frequenza impulsi successiva</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy time</source>
        <translation>Azzera il tempo di fluoroscopia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>KVP Tracking</source>
        <translation>Insegui. kVp</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Toggles the automatic brightness system</source>
        <translation>Commuta il controllo automatico di luminosità</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Toggles high dose</source>
        <translation>Commuta la dose alta</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy alarm</source>
        <translation>Azzera l&apos;allarme di fluoroscopia</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Positioner Interlock</source>
        <translation>Interbl. posiz.</translation>
    </message>
    <message>
        <source>Fail Safe</source>
        <translation>Fail Safe</translation>
    </message>
    <message>
        <source>Sync Type</source>
        <translation>Tipo sync</translation>
    </message>
    <message>
        <source>AEC Areas</source>
        <translation>Campi AEC</translation>
    </message>
    <message>
        <source>KV Tracking</source>
        <translation>Insegui. kV</translation>
    </message>
    <message>
        <source>Enters or leaves configuration</source>
        <translation>Entra o esce dalla configurazione</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Configurazione predefinita</translation>
    </message>
    <message>
        <source>Starts a focus change</source>
        <translation>Avvia un cambio di fuoco</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Confirms the focus change</source>
        <translation>Conferma il cambio di fuoco</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dismisses the focus change</source>
        <translation>Annulla il cambio di fuoco</translation>
    </message>
    <message>
        <source>Starts the auto calibration</source>
        <translation>Avvia l&apos;autocalibrazione</translation>
    </message>
    <message>
        <source>Ends the auto calibration</source>
        <translation>Termina l&apos;autocalibrazione</translation>
    </message>
    <message>
        <source>AutoCalibration</source>
        <translation>Autocalib.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Valore calibrazione</translation>
    </message>
    <message>
        <source>Reads the calibration value</source>
        <translation>Legge il valore di calibrazione</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Stores the calibration value</source>
        <translation>Salva il valore di calibrazione</translation>
    </message>
    <message>
        <source>Counter to reset</source>
        <translation>Contatore da azzerare</translation>
    </message>
    <message>
        <source>The counter that Reset resets</source>
        <translation>Il contatore che Azzera azzera</translation>
    </message>
    <message>
        <source>Resets the chosen counter</source>
        <translation>Azzera il contatore scelto</translation>
    </message>
    <message>
        <source>Opens or closes the serial port</source>
        <translation>Apre o chiude la porta seriale</translation>
    </message>
    <message>
        <source>Debug Window</source>
        <translation>Finestra debug</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Calore del tubo</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Modo di lavoro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Minimizes or restores the panel</source>
        <translation>Riduce o ripristina il pannello</translation>
    </message>
    <message>
        <source>Debug window</source>
        <translation>Finestra debug</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Traffico</translation>
    </message>
    <message>
        <source>Slider maxima</source>
        <translation>Massimi del cursore</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DISATT.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ATTIVA</translation>
    </message>
    <message>
        <source>ERROR %1</source>
        <translation>ERRORE %1</translation>
    </message>
    <message>
        <source>Reset Error</source>
        <translation>Reset errore</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Funzionamento normale</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Esposizione RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Esposizione FL</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibrazione</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tubo troppo caldo</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Conferma/Annulla</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Errore autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>LARGE</source>
        <translation>GRANDE</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>PICCOLO</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bit dati</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bit stop</translation>
    </message>
    <message>
        <source>Door open warning</source>
        <translation>Avviso porta aperta</translation>
    </message>
    <message>
        <source>Generator overload warning</source>
        <translation>Avviso sovraccarico generatore</translation>
    </message>
    <message>
        <source>Tube overload warning</source>
        <translation>Avviso sovraccarico tubo</translation>
    </message>
    <message>
        <source>Rotor warning</source>
        <translation>Avviso rotore</translation>
    </message>
    <message>
        <source>Overheat warning</source>
        <translation>Avviso surriscaldamento</translation>
    </message>
    <message>
        <source>Technique warning</source>
        <translation>Avviso tecnica</translation>
    </message>
    <message>
        <source>Collimator warning</source>
        <translation>Avviso collimatore</translation>
    </message>
</context>
<context>
    <name>ReplayedGenerator</name>
    <message>
        <source>Playing the generator&apos;s side of %1 (%2 frames of the console to compare).</source>
        <translation>Riproduzione del lato generatore di %1 (%2 frame della console da confrontare).</translation>
    </message>
    <message>
        <source>%1 s  the technician: %2</source>
        <translation>%1 s  il tecnico: %2</translation>
    </message>
    <message>
        <source>The trace is played: no difference.</source>
        <translation>Traccia riprodotta: nessuna differenza.</translation>
    </message>
    <message>
        <source>The trace is played: %1 difference(s).</source>
        <translation>Traccia riprodotta: %1 differenza/e.</translation>
    </message>
    <message>
        <source>Trace Replay</source>
        <translation>Riproduzione traccia</translation>
    </message>
    <message>
        <source>%1 s  after the end of the trace, which ends without the program&apos;s closing line: the console&apos;s frames from here are not compared</source>
        <translation>%1 s  dopo la fine della traccia, che termina senza la riga di chiusura del programma: i frame della console da qui non vengono confrontati</translation>
    </message>
    <message>
        <source>Frames after the end of the trace: %1.</source>
        <translation>Frame dopo la fine della traccia: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Tube 1 RAD (exposures)</source>
        <translation>Tubo 1 RAD (esposizioni)</translation>
    </message>
    <message>
        <source>Tube 2 RAD (exposures)</source>
        <translation>Tubo 2 RAD (esposizioni)</translation>
    </message>
    <message>
        <source>Fluoroscopy time (s)</source>
        <translation>Tempo di fluoroscopia (s)</translation>
    </message>
    <message>
        <source>Tube 3 RAD (exposures)</source>
        <translation>Tubo 3 RAD (esposizioni)</translation>
    </message>
    <message>
        <source>Counter %1</source>
        <translation>Contatore %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 non si è potuto aprire: %2</translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 scomparso</translation>
    </message>
    <message>
        <source>The serial device went away</source>
        <translation>Il dispositivo seriale è scomparso</translation>
    </message>
    <message>
        <source>%1 back and opened again</source>
        <translation>%1 tornato e riaperto</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 aperto</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 chiuso</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>The generator stopped answering</source>
        <translation>Il generatore ha smesso di rispondere</translation>
    </message>
    <message>
        <source>%1 trace events could not be written in time</source>
        <translation>%1 eventi della traccia non sono stati scritti in tempo</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>Annullata</translation>
    </message>
    <message>
        <source>Stopped by the console</source>
        <translation>Interrotta dalla console</translation>
    </message>
    <message>
        <source>Workstation %1: </source>
        <translation>Postazione %1: </translation>
    </message>
    <message>
        <source>Workstation ?: </source>
        <translation>Postazione ?: </translation>
    </message>
    <message>
        <source>interlock</source>
        <translation>interblocco</translation>
    </message>
    <message>
        <source>fail-safe</source>
        <translation>fail-safe</translation>
    </message>
    <message>
        <source>detector sync</source>
        <translation>sincronizzazione rivelatore</translation>
    </message>
    <message>
        <source>hardware</source>
        <translation>hardware</translation>
    </message>
    <message>
        <source>software</source>
        <translation>software</translation>
    </message>
    <message>
        <source>kV tracking</source>
        <translation>inseguimento kV</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Fluoroscopia</translation>
    </message>
    <message>
        <source>none (RAD)</source>
        <translation>assente (RAD)</translation>
    </message>
    <message>
        <source>fitted (RF)</source>
        <translation>presente (RF)</translation>
    </message>
    <message>
        <source>Workstation interlock</source>
        <translation>Interblocco postazione</translation>
    </message>
    <message>
        <source>tube</source>
        <translation>tubo</translation>
    </message>
    <message>
        <source>working mode</source>
        <translation>modo di lavoro</translation>
    </message>
    <message>
        <source>AEC ion chamber</source>
        <translation>Camera a ionizzazione AEC</translation>
    </message>
    <message>
        <source>Left before the end</source>
        <translation>Abbandonata prima della fine</translation>
    </message>
    <message>
        <source>Left without storing a value</source>
        <translation>Abbandonata senza salvare alcun valore</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Errore autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Ended by a restart of the generator</source>
        <translation>Terminata da un riavvio del generatore</translation>
    </message>
    <message>
        <source>The generator was never reached: the port did not open (%1). Exposures were not re-enabled by the console.</source>
        <translation>Il generatore non è mai stato raggiunto: la porta non si è aperta (%1). La console non ha riabilitato le esposizioni.</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the port was not open. Exposures were not re-enabled by the console.</source>
        <translation>Non è stato possibile inviare l&apos;abilitazione delle esposizioni: la porta non era aperta. La console non ha riabilitato le esposizioni.</translation>
    </message>
    <message>
        <source>The generator did not acknowledge the exposure enable: check that it allows exposures.</source>
        <translation>Il generatore non ha confermato l&apos;abilitazione delle esposizioni: verificare che le consenta.</translation>
    </message>
    <message>
        <source>The console&apos;s last word to the generator disabled exposures: they were not re-enabled.</source>
        <translation>L&apos;ultimo comando della console al generatore ha disabilitato le esposizioni: non sono state riabilitate.</translation>
    </message>
    <message>
        <source>Simulated generator — not a service record</source>
        <translation>Generatore simulato — non è un registro di assistenza</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapporto di assistenza</translation>
    </message>
    <message>
        <source>work order %1</source>
        <translation>ordine di lavoro %1</translation>
    </message>
    <message>
        <source>Generator service visit, recorded by %1.</source>
        <translation>Intervento di assistenza sul generatore, registrato da %1.</translation>
    </message>
    <message>
        <source>the service console</source>
        <translation>la console di assistenza</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Service company</source>
        <translation>Azienda di assistenza</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Ospedale</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Ordine di lavoro</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non registrato</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Times below</source>
        <translation>Orari sotto</translation>
    </message>
    <message>
        <source>local time of the console, %1</source>
        <translation>ora locale della console, %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>The port never opened (%1): the generator was never reached.</source>
        <translation>La porta non si è mai aperta (%1): il generatore non è mai stato raggiunto.</translation>
    </message>
    <message>
        <source>no reason recorded</source>
        <translation>nessun motivo registrato</translation>
    </message>
    <message>
        <source>The port opened, but the generator never answered.</source>
        <translation>La porta si è aperta, ma il generatore non ha mai risposto.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Re-enabled by the console at %1</source>
        <translation>Riabilitate dalla console alle %1</translation>
    </message>
    <message>
        <source>Neither disabled nor enabled by the console</source>
        <translation>Né disabilitate né abilitate dalla console</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the port was not open when the enable was to go out (%1)</source>
        <translation>Non riabilitate dalla console: la porta non era aperta quando l&apos;abilitazione doveva partire (%1)</translation>
    </message>
    <message>
        <source>Re-enable sent, but never acknowledged by the generator (given up at %1)</source>
        <translation>Abilitazione inviata, ma mai confermata dal generatore (abbandonata alle %1)</translation>
    </message>
    <message>
        <source>Left disabled by the console (its last word on them, at %1)</source>
        <translation>Lasciate disabilitate dalla console (il suo ultimo comando in merito, alle %1)</translation>
    </message>
    <message>
        <source>Generator reached</source>
        <translation>Generatore raggiunto</translation>
    </message>
    <message>
        <source>Exposures at the end</source>
        <translation>Esposizioni alla fine</translation>
    </message>
    <message>
        <source>Errors found</source>
        <translation>Errori rilevati</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Chiusura</translation>
    </message>
    <message>
        <source>The program closed normally</source>
        <translation>Il programma si è chiuso normalmente</translation>
    </message>
    <message>
        <source>The trace ends without the program&apos;s closing line (the program was killed or crashed)</source>
        <translation>La traccia termina senza la riga di chiusura del programma (il programma è stato terminato o si è bloccato)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Apparecchiatura</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generatore</translation>
    </message>
    <message>
        <source>on the serial port below</source>
        <translation>sulla porta seriale sotto</translation>
    </message>
    <message>
        <source>Generator software</source>
        <translation>Software del generatore</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non letto</translation>
    </message>
    <message>
        <source>Tubes seen</source>
        <translation>Tubi rilevati</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>nessuno riportato</translation>
    </message>
    <message>
        <source>Workstations used</source>
        <translation>Postazioni usate</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>nessuna scelta</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Console di assistenza</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>The generator&apos;s configuration was not opened.</source>
        <translation>La configurazione del generatore non è stata aperta.</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Seen at</source>
        <translation>Visto alle</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>No calibration was entered.</source>
        <translation>Non è stata avviata alcuna calibrazione.</translation>
    </message>
    <message>
        <source>Still open when the trace ends</source>
        <translation>Ancora aperta alla fine della traccia</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Values stored</source>
        <translation>Valori salvati</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Contatori esposizioni</translation>
    </message>
    <message>
        <source>No exposure counter was read.</source>
        <translation>Non è stato letto alcun contatore esposizioni.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>First read</source>
        <translation>Prima lettura</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Ultima lettura</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Letture</translation>
    </message>
    <message>
        <source>not read before</source>
        <translation>non letto prima</translation>
    </message>
    <message>
        <source>not read after</source>
        <translation>non letto dopo</translation>
    </message>
    <message>
        <source>Counter resets</source>
        <translation>Azzeramenti dei contatori</translation>
    </message>
    <message>
        <source>Reset at</source>
        <translation>Azzerato alle</translation>
    </message>
    <message>
        <source>Exposures and tube heat</source>
        <translation>Esposizioni e calore del tubo</translation>
    </message>
    <message>
        <source>Highest tube heat</source>
        <translation>Calore massimo del tubo</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non riportato</translation>
    </message>
    <message>
        <source>Tube heat at the end</source>
        <translation>Calore del tubo alla fine</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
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
        <translation>Tempo (ms)</translation>
    </message>
    <message>
        <source>mAs</source>
        <translation>mAs</translation>
    </message>
    <message>
        <source>No error was shown.</source>
        <translation>Non è stato mostrato alcun errore.</translation>
    </message>
    <message>
        <source>not in the description file</source>
        <translation>assente dal file delle descrizioni</translation>
    </message>
    <message>
        <source>no description file</source>
        <translation>nessun file delle descrizioni</translation>
    </message>
    <message>
        <source>not cleared</source>
        <translation>non eliminato</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrato</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>%1 more left out.</source>
        <translation>altri %1 omessi.</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>La linea</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Frame scritti</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Byte letti</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>Messages dropped unanswered</source>
        <translation>Messaggi scartati senza risposta</translation>
    </message>
    <message>
        <source>Messages dropped unsent (port not open)</source>
        <translation>Messaggi scartati non inviati (porta non aperta)</translation>
    </message>
    <message>
        <source>Communication losses</source>
        <translation>Perdite di comunicazione</translation>
    </message>
    <message>
        <source>None counted: the port never opened.</source>
        <translation>Nessuna contata: la porta non si è mai aperta.</translation>
    </message>
    <message>
        <source>None counted: the generator never answered.</source>
        <translation>Nessuna contata: il generatore non ha mai risposto.</translation>
    </message>
    <message>
        <source>The generator answered throughout.</source>
        <translation>Il generatore ha risposto per tutto il tempo.</translation>
    </message>
    <message>
        <source>not back</source>
        <translation>non tornata</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Noticed</source>
        <translation>Rilevata</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Ritorno</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>none written</source>
        <translation>nessuna scritta</translation>
    </message>
    <message>
        <source> (part %1, after %2)</source>
        <translation> (parte %1, dopo %2)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponibile</translation>
    </message>
    <message>
        <source>Error descriptions</source>
        <translation>Descrizioni degli errori</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (non trovato)</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Approvazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the send queue was full. Exposures were not re-enabled by the console.</source>
        <translation>Non è stato possibile inviare l&apos;abilitazione delle esposizioni: la coda di invio era piena. La console non ha riabilitato le esposizioni.</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the send queue was full when the enable was to go out (%1)</source>
        <translation>Non riabilitate dalla console: la coda di invio era piena quando l&apos;abilitazione doveva partire (%1)</translation>
    </message>
    <message>
        <source>Messages the full send queue refused</source>
        <translation>Messaggi rifiutati dalla coda di invio piena</translation>
    </message>
</context>
<context>
    <name>StartupSettings</name>
    <message>
        <source>-%1 (P and the port&apos;s digit, as -P2)</source>
        <translation>-%1 (P e la cifra della porta, es. -P2)</translation>
    </message>
    <message>
        <source>-%1 (S and the baud rate, as -S19200)</source>
        <translation>-%1 (S e il baud rate, es. -S19200)</translation>
    </message>
    <message>
        <source>%1=%2 (not a number)</source>
        <translation>%1=%2 (non è un numero)</translation>
    </message>
    <message>
        <source>Width=%1 (outside %2 to 32767)</source>
        <translation>Width=%1 (fuori da %2 a 32767)</translation>
    </message>
    <message>
        <source>Height missing beside Width</source>
        <translation>Manca Height accanto a Width</translation>
    </message>
    <message>
        <source>Height=%1 (outside %2 to 32767)</source>
        <translation>Height=%1 (fuori da %2 a 32767)</translation>
    </message>
</context>
<context>
    <name>VisitRecord</name>
    <message>
        <source>No service report: %1.</source>
        <translation>Nessun rapporto di assistenza: %1.</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Rapporto di assistenza: %1</translation>
    </message>
</context>
<context>
    <name>brontix-sim --help</name>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
Without --device it serves a new pseudo-terminal and prints its path first; start the console against it with MENDORA_COM1=&lt;path&gt; mendora -P1.
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Simula il generatore di raggi X su una linea seriale per la console di assistenza.
Senza --device serve un nuovo pseudo-terminale e ne stampa prima il percorso; avviare la console su di esso con MENDORA_COM1=&lt;percorso&gt; mendora -P1.
Segue il traffico, una riga per frame: &quot;&gt;&gt; ST&quot; ricevuto, &quot;&lt;&lt; ST2&quot; inviato, &quot;!! ...&quot; una violazione del protocollo da parte della console.</translation>
    </message>
    <message>
        <source>Serve this serial device instead.</source>
        <translation>Servire invece questo dispositivo seriale.</translation>
    </message>
    <message>
        <source>Baud rate of --device (default 19200).</source>
        <translation>Baud rate di --device (predefinito 19200).</translation>
    </message>
    <message>
        <source>Start already powered, in Normal Operation, without a power-up.</source>
        <translation>Avviare già acceso, in Normal Operation, senza accensione.</translation>
    </message>
    <message>
        <source>Power-up: silent this long before Initialization (default 2000).</source>
        <translation>Accensione: muto per questo tempo prima di Initialization (predefinito 2000).</translation>
    </message>
    <message>
        <source>Power-up: Initialization this long before Normal Operation (default 3000).</source>
        <translation>Accensione: Initialization per questo tempo prima di Normal Operation (predefinito 3000).</translation>
    </message>
    <message>
        <source>Answer this long after a command (default 5); above 350 the console retries.</source>
        <translation>Rispondere dopo questo tempo da un comando (predefinito 5); oltre 350 la console ritenta.</translation>
    </message>
    <message>
        <source>Raise a generator error this long after the start.</source>
        <translation>Generare un errore del generatore dopo questo tempo dall&apos;avvio.</translation>
    </message>
    <message>
        <source>The code of that error (default 20).</source>
        <translation>Il codice di quell&apos;errore (predefinito 20).</translation>
    </message>
    <message>
        <source>Stop answering this long after the start.</source>
        <translation>Smettere di rispondere dopo questo tempo dall&apos;avvio.</translation>
    </message>
    <message>
        <source>Answer again after this long silent (default: stay silent).</source>
        <translation>Rispondere di nuovo dopo questo tempo di silenzio (predefinito: restare muto).</translation>
    </message>
    <message>
        <source>Leave out every n-th &quot;AK&quot;.</source>
        <translation>Omettere ogni n-esimo &quot;AK&quot;.</translation>
    </message>
    <message>
        <source>Send a burst of random bytes every ms.</source>
        <translation>Inviare una raffica di byte casuali ogni ms.</translation>
    </message>
    <message>
        <source>Bytes in each burst of garbage (default 16).</source>
        <translation>Byte in ogni raffica di disturbo (predefinito 16).</translation>
    </message>
    <message>
        <source>Seed of the garbage (default 1).</source>
        <translation>Seme dei byte di disturbo (predefinito 1).</translation>
    </message>
    <message>
        <source>A third tube is fitted.</source>
        <translation>È montato un terzo tubo.</translation>
    </message>
    <message>
        <source>With --third-tube: the tube 2 counter reply carries tube 3 as well (&quot;TC1&quot; count - count).</source>
        <translation>Con --third-tube: la risposta del contatore del tubo 2 porta anche il tubo 3 (&quot;TC1&quot; conteggio - conteggio).</translation>
    </message>
    <message>
        <source>A generator without fluoroscopy.</source>
        <translation>Un generatore senza fluoroscopia.</translation>
    </message>
    <message>
        <source>Auto calibration ends in Autocal error instead of Autocal OK.</source>
        <translation>L&apos;autocalibrazione termina in Autocal error invece di Autocal OK.</translation>
    </message>
    <message>
        <source>A failed auto calibration asks &quot;CAR1&quot; whether to retry.</source>
        <translation>Un&apos;autocalibrazione fallita chiede &quot;CAR1&quot; se ritentare.</translation>
    </message>
    <message>
        <source>Auto calibration reports its result straight from the last exposure; a retry question then waits in Autocal error.</source>
        <translation>L&apos;autocalibrazione riporta il risultato subito dopo l&apos;ultima esposizione; una domanda di ripetizione attende allora in Autocal error.</translation>
    </message>
    <message>
        <source>Faults of a field line to play now and then, as the fault campaign does: any of corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separated by commas, or all.</source>
        <translation>Guasti di una linea sul campo da riprodurre di tanto in tanto, come fa la campagna di guasti: uno qualsiasi di corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separati da virgole, oppure all.</translation>
    </message>
    <message>
        <source>With --faults: one strikes every ms (default 5000).</source>
        <translation>Con --faults: uno ogni ms (predefinito 5000).</translation>
    </message>
    <message>
        <source>Software version reported on &quot;VR?&quot;.</source>
        <translation>Versione software riportata su &quot;VR?&quot;.</translation>
    </message>
    <message>
        <source>End reply lines with LF instead of ETX.</source>
        <translation>Terminare le righe di risposta con LF invece di ETX.</translation>
    </message>
    <message>
        <source>Print the path only, no traffic.</source>
        <translation>Stampare solo il percorso, nessun traffico.</translation>
    </message>
    <message>
        <source>Play the generator&apos;s side of a recorded trace back to the console and report where its frames differ; the simulator&apos;s own options do not apply.</source>
        <translation>Riprodurre verso la console il lato generatore di una traccia registrata e segnalare dove i suoi frame differiscono; le opzioni proprie del simulatore non valgono.</translation>
    </message>
    <message>
        <source>With --replay: play this many times faster (0.1 to 100, default 1).</source>
        <translation>Con --replay: riprodurre tante volte più veloce (da 0.1 a 100, predefinito 1).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>La lingua dei testi: de, es, fr, it, pt_BR, o en per l&apos;inglese (predefinita: quella del desktop).</translation>
    </message>
    <message>
        <source>The same as --device: the pseudo-terminal or serial device to serve.</source>
        <translation>Come --device: lo pseudo-terminale o il dispositivo seriale da servire.</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Stampare questo testo.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Stampare la versione.</translation>
    </message>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
It serves the COM port named by --device and prints its name first: one end of a null-modem cable or of a pair of virtual COM ports, the console on the other end (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Simula il generatore di raggi X su una linea seriale per la console di assistenza.
Serve la porta COM indicata con --device e ne stampa prima il nome: un capo di un cavo null-modem o di una coppia di porte COM virtuali, la console all&apos;altro capo (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
Segue il traffico, una riga per frame: &quot;&gt;&gt; ST&quot; ricevuto, &quot;&lt;&lt; ST2&quot; inviato, &quot;!! ...&quot; una violazione del protocollo da parte della console.</translation>
    </message>
</context>
<context>
    <name>ctrMendoraConsole</name>
    <message>
        <source>Initializing Auto Calibration</source>
        <translation>Inizializzazione autocalibrazione</translation>
    </message>
    <message>
        <source>Exiting Auto Calibration</source>
        <translation>Uscita dall&apos;autocalibrazione</translation>
    </message>
    <message>
        <source>Entering Auto Calibration</source>
        <translation>Ingresso in autocalibrazione</translation>
    </message>
    <message>
        <source>Aborting Auto Calibration</source>
        <translation>Interruzione autocalibrazione</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autocalibrazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Exiting Configuration</source>
        <translation>Uscita dalla configurazione</translation>
    </message>
    <message>
        <source>Entering Configuration</source>
        <translation>Ingresso in configurazione</translation>
    </message>
    <message>
        <source>Exiting Calibration</source>
        <translation>Uscita dalla calibrazione</translation>
    </message>
    <message>
        <source>Entering Calibration</source>
        <translation>Ingresso in calibrazione</translation>
    </message>
    <message>
        <source>Reading Exposure Counters</source>
        <translation>Lettura contatori esposizioni</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Attendere prego</translation>
    </message>
    <message>
        <source>Closing ...</source>
        <translation>Chiusura ...</translation>
    </message>
    <message>
        <source>Communications ERROR</source>
        <translation>ERRORE di comunicazione</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generatore</translation>
    </message>
    <message>
        <source>Powering Up</source>
        <translation>Accensione in corso</translation>
    </message>
    <message>
        <source>Press Confirm to Start</source>
        <translation>Premere Conferma per iniziare</translation>
    </message>
    <message>
        <source>Or Dismiss to Exit</source>
        <translation>O Annulla per uscire</translation>
    </message>
    <message>
        <source>No Answer from the Generator</source>
        <translation>Nessuna risposta dal generatore</translation>
    </message>
    <message>
        <source>Press Prep and Expose</source>
        <translation>Premere Prep ed Expose</translation>
    </message>
    <message>
        <source>POWER UP THE GENERATOR</source>
        <translation>ACCENDERE IL GENERATORE</translation>
    </message>
    <message>
        <source>NOT OPEN</source>
        <translation>NON APERTA</translation>
    </message>
    <message>
        <source>Trying again ...</source>
        <translation>Riprovo ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>EXPOSURE ABORTED BY BACK-UP TIMER</source>
        <translation>ESPOSIZIONE INTERROTTA DAL BACK-UP TIMER</translation>
    </message>
    <message>
        <source>WRONG AEC SELECTION</source>
        <translation>SELEZIONE AEC ERRATA</translation>
    </message>
    <message>
        <source>WORKSTATION INTERLOCK</source>
        <translation>INTERBLOCCO POSTAZIONE</translation>
    </message>
    <message>
        <source>Read Exposure Counters</source>
        <translation>Leggi contatori</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Calibrazione manuale</translation>
    </message>
    <message>
        <source>RESET ERROR</source>
        <translation>RESET ERRORE</translation>
    </message>
    <message>
        <source>EXPOSURE COUNTERS</source>
        <translation>CONTATORI ESPOSIZIONI</translation>
    </message>
    <message>
        <source>TUBE 1 RAD</source>
        <translation>TUBO 1 RAD</translation>
    </message>
    <message>
        <source>TUBE 2 RAD</source>
        <translation>TUBO 2 RAD</translation>
    </message>
    <message>
        <source>FLUORO</source>
        <translation>FLUORO</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 1?</source>
        <translation>Azzerare davvero il contatore esposizioni RAD del tubo 1?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 2?</source>
        <translation>Azzerare davvero il contatore esposizioni RAD del tubo 2?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 3?</source>
        <translation>Azzerare davvero il contatore esposizioni RAD del tubo 3?</translation>
    </message>
    <message>
        <source>Do you really want to reset fluoro time exposure counter?</source>
        <translation>Azzerare davvero il contatore del tempo di fluoroscopia?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Errore di protocollo</translation>
    </message>
    <message>
        <source>ATP Calibration Dip Switch Error</source>
        <translation>Errore DIP switch calibrazione ATP</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Console di assistenza</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Contatori esposizioni</translation>
    </message>
    <message>
        <source>%1 counter</source>
        <translation>Contatore %1</translation>
    </message>
    <message>
        <source>Hold ten seconds to reset the %1 counter</source>
        <translation>Tenere premuto dieci secondi per azzerare il contatore %1</translation>
    </message>
    <message>
        <source>TUBE 3 RAD</source>
        <translation>TUBO 3 RAD</translation>
    </message>
    <message>
        <source>Reset question</source>
        <translation>Domanda di azzeramento</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Generator Service Mode</source>
        <translation>Modo assistenza generatore</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versioni software</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicatori</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Codice errore</translation>
    </message>
    <message>
        <source>Error description</source>
        <translation>Descrizione errore</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Actual Exposure Parameters</source>
        <translation>Parametri di esposizione effettivi</translation>
    </message>
    <message>
        <source>Actual %1</source>
        <translation>%1 effettivo</translation>
    </message>
    <message>
        <source>Go to User Mode</source>
        <translation>Vai a modo utente</translation>
    </message>
    <message>
        <source>Vexa Calibration</source>
        <translation>Calibrazione Vexa</translation>
    </message>
    <message>
        <source>VedurEzid Calibration</source>
        <translation>Calibrazione VedurEzid</translation>
    </message>
    <message>
        <source>Vexa calibration</source>
        <translation>Calibrazione Vexa</translation>
    </message>
    <message>
        <source>VedurEzid calibration</source>
        <translation>Calibrazione VedurEzid</translation>
    </message>
    <message>
        <source>Vexa Autotracking Analog Signals Calibration</source>
        <translation>Vexa autotracking: calibrazione segnali analogici</translation>
    </message>
    <message>
        <source>ADC Readout</source>
        <translation>Lettura ADC</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>Punto %1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Sends the %1 point</source>
        <translation>Invia il punto %1</translation>
    </message>
    <message>
        <source>%1 ADC readout</source>
        <translation>Lettura ADC %1</translation>
    </message>
    <message>
        <source>REMOTE POSITIONER CONFIGURATION</source>
        <translation>CONFIGURAZIONE POSIZIONATORE REMOTO</translation>
    </message>
    <message>
        <source>Point parameter</source>
        <translation>Parametro del punto</translation>
    </message>
    <message>
        <source>Parameter up</source>
        <translation>Parametro su</translation>
    </message>
    <message>
        <source>Parameter down</source>
        <translation>Parametro giù</translation>
    </message>
    <message>
        <source>ADC Value</source>
        <translation>Valore ADC</translation>
    </message>
    <message>
        <source>ADC value</source>
        <translation>Valore ADC</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Next Point</source>
        <translation>Punto succ.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>%1 parameter</source>
        <translation>Parametro %1</translation>
    </message>
    <message>
        <source>%1 ADC</source>
        <translation>ADC %1</translation>
    </message>
    <message>
        <source>Request calibration</source>
        <translation>Richiedi calibrazione</translation>
    </message>
    <message>
        <source>SID up</source>
        <translation>SID su</translation>
    </message>
    <message>
        <source>SID down</source>
        <translation>SID giù</translation>
    </message>
    <message>
        <source>Store New SID</source>
        <translation>Salva nuovo SID</translation>
    </message>
    <message>
        <source>Stored SID</source>
        <translation>SID salvato</translation>
    </message>
    <message>
        <source>Request stored SID</source>
        <translation>Richiedi SID salvato</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>PT%1 Parameter</source>
        <translation>PT%1 Parametro</translation>
    </message>
    <message>
        <source>Please check comunication<byte value="xd"/>
between console and generator</source>
        <translation>Controllare la comunicazione<byte value="xd"/>
tra console e generatore</translation>
    </message>
    <message>
        <source>Please check calibration dip switch <byte value="xd"/>
and toggle with power off</source>
        <translation>Controllare il DIP switch di calibrazione<byte value="xd"/>
e commutarlo a macchina spenta</translation>
    </message>
    <message>
        <source>Leaves the current mode; in the idle state, ends the program</source>
        <translation>Esce dalla modalità corrente; a riposo, chiude il programma</translation>
    </message>
    <message>
        <source>SOFTWARE VERSIONS</source>
        <translation>VERSIONI SOFTWARE</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>Generatore %1</translation>
    </message>
    <message>
        <source>Ceiling Suspension Longitudinal Position</source>
        <translation>Sospensione a soffitto posizione longitudinale</translation>
    </message>
    <message>
        <source>Table Tray Position Calibration</source>
        <translation>Calibrazione posizione cassetto tavolo</translation>
    </message>
    <message>
        <source>Table Tray Position</source>
        <translation>Posizione cassetto tavolo</translation>
    </message>
    <message>
        <source>Tube Alfa Calibration</source>
        <translation>Calibrazione tubo alfa</translation>
    </message>
    <message>
        <source>Tube Alfa Angle</source>
        <translation>Angolo tubo alfa</translation>
    </message>
    <message>
        <source>Tube Beta Calibration</source>
        <translation>Calibrazione tubo beta</translation>
    </message>
    <message>
        <source>Tube Beta Angle</source>
        <translation>Angolo tubo beta</translation>
    </message>
    <message>
        <source>SID Calibration</source>
        <translation>Calibrazione SID</translation>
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
        <translation>Questo parametro è troppo grande per un punto di calibrazione: non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Not an ADC reading (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Non è una lettura ADC (un numero intero da 0 a 32767): non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Not a SID (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Non è un SID (un numero intero da 0 a 32767): non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrASelFocusOrParam</name>
    <message>
        <source>     Select focus for mA auto calibration</source>
        <translation>     Selezionare il fuoco per l&apos;autocalibrazione mA</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>    Or extended memory location for auto calibration</source>
        <translation>    O posizione di memoria estesa da autocalibrare</translation>
    </message>
    <message>
        <source>Extended memory location</source>
        <translation>Posizione di memoria estesa</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Auto calibration selection</source>
        <translation>Selezione autocalibrazione</translation>
    </message>
    <message>
        <source>Auto calibration of the mA of the chosen focus</source>
        <translation>Autocalibrazione dei mA del fuoco scelto</translation>
    </message>
    <message>
        <source>Auto calibration of the extended memory location</source>
        <translation>Autocalibrazione della posizione di memoria estesa</translation>
    </message>
    <message>
        <source>Next extended memory location</source>
        <translation>Posizione di memoria estesa successiva</translation>
    </message>
    <message>
        <source>Previous extended memory location</source>
        <translation>Posizione di memoria estesa precedente</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrAWarning</name>
    <message>
        <source>You are about to enter the autocalibration procedure. </source>
        <translation>Si sta per avviare la procedura di autocalibrazione. </translation>
    </message>
    <message>
        <source>For mA auto calibration,  it initializes all the calibrated currents for the focus selected. </source>
        <translation>Nell&apos;autocalibrazione mA tutte le correnti calibrate del fuoco scelto vengono reimpostate. </translation>
    </message>
    <message>
        <source>For extended memory location auto calibration,  it initializes its value.</source>
        <translation>Per una posizione di memoria estesa ne viene reimpostato il valore.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Auto calibration warning</source>
        <translation>Avviso di autocalibrazione</translation>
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
        <translation>Controllare il DIP switch di calibrazione<byte value="xd"/>
e commutarlo a macchina spenta</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrSelWS</name>
    <message>
        <source>    Select a Workstation</source>
        <translation>    Selezionare una postazione</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Workstation selection</source>
        <translation>Selezione postazione</translation>
    </message>
    <message>
        <source>Next workstation</source>
        <translation>Postazione successiva</translation>
    </message>
    <message>
        <source>Previous workstation</source>
        <translation>Postazione precedente</translation>
    </message>
    <message>
        <source>Select a Workstation</source>
        <translation>Selezionare una postazione</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Some settings of Mendora.ini were ignored.</source>
        <translation>Alcune impostazioni di Mendora.ini sono state ignorate.</translation>
    </message>
    <message>
        <source>Some switches of the command line were ignored.</source>
        <translation>Alcune opzioni della riga di comando sono state ignorate.</translation>
    </message>
    <message>
        <source>Cannot open port COM%1</source>
        <translation>Impossibile aprire la porta COM%1</translation>
    </message>
    <message>
        <source>Not a valid baudrate: %1</source>
        <translation>Baud rate non valido: %1</translation>
    </message>
    <message>
        <source>Device: %1
Reason: %2</source>
        <translation>Dispositivo: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Cannot Open Port: %1</source>
        <translation>Impossibile aprire la porta: %1</translation>
    </message>
    <message>
        <source>Brontix Generator Service  Application</source>
        <translation>Brontix Generator Service  Applicazione</translation>
    </message>
</context>
<context>
    <name>frmSimulator</name>
    <message>
        <source>Initialization</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Funzionamento normale</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Esposizione RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Esposizione FL</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibrazione</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tubo troppo caldo</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Conferma/Annulla</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Errore autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generatore</translation>
    </message>
    <message>
        <source>Generator state</source>
        <translation>Stato del generatore</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Calore del tubo</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Exposures</source>
        <translation>Esposizioni</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Fluoroscopia</translation>
    </message>
    <message>
        <source>Fluoroscopy time</source>
        <translation>Tempo di fluoroscopia</translation>
    </message>
    <message>
        <source>Errors and phases</source>
        <translation>Errori e fasi</translation>
    </message>
    <message>
        <source>Code </source>
        <translation>Codice </translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Codice errore</translation>
    </message>
    <message>
        <source>Raise Error</source>
        <translation>Genera errore</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>The phase that Go to Phase reports</source>
        <translation>La fase che &quot;Vai alla fase&quot; riporta</translation>
    </message>
    <message>
        <source>Go to Phase</source>
        <translation>Vai alla fase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Silent: the generator stops answering</source>
        <translation>Muto: il generatore smette di rispondere</translation>
    </message>
    <message>
        <source>Protocol violations</source>
        <translation>Violazioni del protocollo</translation>
    </message>
    <message>
        <source>Show status polls</source>
        <translation>Mostra interrogazioni di stato</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Traffico</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Powering up: silent for a moment, then Initialization.</source>
        <translation>Accensione: muto per un momento, poi inizializzazione.</translation>
    </message>
    <message>
        <source>Switched off: nothing answers on the line.</source>
        <translation>Spento: nulla risponde sulla linea.</translation>
    </message>
    <message>
        <source>Error %1 raised.</source>
        <translation>Errore %1 generato.</translation>
    </message>
    <message>
        <source>RAD exposure with the current technique.</source>
        <translation>Esposizione RAD con la tecnica attuale.</translation>
    </message>
    <message>
        <source>No exposure: the generator must be idle in Normal Operation or Calibration, with exposures enabled by the console.</source>
        <translation>Nessuna esposizione: il generatore deve essere a riposo in funzionamento normale o calibrazione, con esposizioni abilitate dalla console.</translation>
    </message>
    <message>
        <source>Fluoroscopy for %1 s.</source>
        <translation>Fluoroscopia per %1 s.</translation>
    </message>
    <message>
        <source>No fluoroscopy: the generator must be idle in Normal Operation, with exposures enabled by the console.</source>
        <translation>Nessuna fluoroscopia: il generatore deve essere a riposo in funzionamento normale, con esposizioni abilitate dalla console.</translation>
    </message>
    <message>
        <source>Reported phase %1 %2.</source>
        <translation>Fase riportata %1 %2.</translation>
    </message>
    <message>
        <source>Silent: the console should report a communications error after about 30 seconds.</source>
        <translation>Muto: la console dovrebbe segnalare un errore di comunicazione dopo circa 30 secondi.</translation>
    </message>
    <message>
        <source>Answering again.</source>
        <translation>Risponde di nuovo.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Powered, not answering yet</source>
        <translation>Acceso, non risponde ancora</translation>
    </message>
    <message>
        <source>Phase %1 %2</source>
        <translation>Fase %1 %2</translation>
    </message>
    <message>
        <source> (silent)</source>
        <translation> (muto)</translation>
    </message>
    <message>
        <source>Tube heat %1 %</source>
        <translation>Calore del tubo %1 %</translation>
    </message>
    <message>
        <source>No protocol violation by the console.</source>
        <translation>Nessuna violazione del protocollo da parte della console.</translation>
    </message>
    <message>
        <source>Protocol violations by the console: %1; last: %2 in phase %3 (%4)</source>
        <translation>Violazioni del protocollo da parte della console: %1; ultima: %2 nella fase %3 (%4)</translation>
    </message>
    <message>
        <source>Generator Simulator</source>
        <translation>Simulatore di generatore</translation>
    </message>
    <message>
        <source>Error %1 raised: %2.</source>
        <translation>Errore %1 provocato: %2.</translation>
    </message>
    <message>
        <source>Powered up: the generator is in Normal Operation.</source>
        <translation>Acceso: il generatore è in funzionamento normale.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>

Mendora starts with its default settings and keeps no files. Remove what is in the way, or name a folder with MENDORA_HOME, and start Mendora again.</source>
        <translation>

Mendora si avvia con le impostazioni predefinite e non conserva file. Rimuovere ciò che è d&apos;intralcio, o indicare una cartella con MENDORA_HOME, e riavviare Mendora.</translation>
    </message>
    <message>
        <source>The folder for Mendora&apos;s files cannot be used.</source>
        <translation>La cartella dei file di Mendora non è utilizzabile.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>mendora: no display was found; the console needs one for its window.
Start it in a desktop session, or without a screen as
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(the console against its built-in generator simulator). --help, --version, --paths
and --list-ports need no display.
</source>
        <translation>mendora: nessun display trovato; la console ne ha bisogno per la sua finestra.
Avviarla in una sessione desktop, o senza schermo con
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(la console con il suo simulatore di generatore integrato). --help, --version, --paths
e --list-ports non hanno bisogno di un display.
</translation>
    </message>
    <message>
        <source>Check the generator before it is used.</source>
        <translation>Controllare il generatore prima di usarlo.</translation>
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
        <translation>Uso: mendora [-P&lt;cifra&gt;] [-S&lt;baud&gt;] [-FitToScreen] [-ResetCounters] [-VEXA]
             [-Simulate] [-replay TRACCIA] [-logFile] [-swsync]
     mendora --help | --version | --paths | --list-ports

La console di assistenza per un generatore di raggi X su una linea seriale.

Opzioni brevi (ciascuna dopo un &quot;-&quot;; maiuscole e minuscole contano; con un &quot;-&quot;
sulla riga di comando Mendora.ini non viene letto):
  -P&lt;cifra&gt;       numero di porta seriale da 1 a 6 (predefinito 1)
  -S&lt;baud&gt;        baud rate, 9600 o 19200 (predefinito 19200)
  -FitToScreen    riempire lo schermo
  -ResetCounters  offrire l&apos;azzeramento dei contatori esposizioni
  -VEXA           offrire la calibrazione dell&apos;autotracking
  -Simulate       parlare con un simulatore di generatore interno al programma, non
                  con una porta seriale
  -replay TRACCIA con -Simulate: invece il lato generatore di una traccia registrata
  -logFile        scrivere il traffico in log.txt nella cartella del programma
  -swsync         offrire il tasto Expose del pannello per esposizioni sincronizzate
                  via software

Opzioni (solo come argomenti interi, evase senza avviare la console):
  --help          stampare questo testo
  --version       stampare la versione
  --paths         stampare la cartella del programma e i suoi file, creando la cartella
                  se manca; stato di uscita 1 se non può essere creata
  --list-ports    stampare le porte seriali di questo sistema e il dispositivo di ogni
                  numero di porta

Lingua (anch&apos;essa come argomento intero):
  --language CODE la lingua dei testi: de, es, fr, it, pt_BR, o en per l&apos;inglese
                  (predefinita: LANGUAGE in [CONFIG] di Mendora.ini, altrimenti
                  quella del desktop)

Ambiente:
  MENDORA_HOME    la cartella del programma
  MENDORA_COM&lt;n&gt;  il dispositivo della porta numero n (MENDORA_COM1=/dev/ttyUSB0)

La cartella del programma è MENDORA_HOME se impostata; altrimenti la cartella del
programma stesso se contiene Mendora.ini; altrimenti la cartella dati dell&apos;utente
(~/.local/share/Mendora), creata al primo avvio. Contiene Mendora.ini
(impostazioni di avvio, [CONFIG] e [PORTS]), temp.ini (opzioni del generatore),
error_info.txt (descrizioni degli errori) e log.txt (registro del traffico).
Senza MENDORA_COM&lt;n&gt; il dispositivo della porta n è la chiave COM&lt;n&gt; di [PORTS] in
Mendora.ini, altrimenti /dev/ttyS&lt;n-1&gt;.

Accanto: brontix-sim, il simulatore di generatore su uno pseudo-terminale, e
mendora-report, che riscrive il rapporto di servizio di un intervento dalla sua traccia.
[REPORT] in Mendora.ini indica ditta, tecnico, cliente, ospedale, sala e ordine di
lavoro del rapporto.

Vedere mendora(1).
</translation>
    </message>
    <message>
        <source>Try mendora --help.
</source>
        <translation>Vedere mendora --help.
</translation>
    </message>
</context>
<context>
    <name>mendora-report --help</name>
    <message>
        <source>Rebuilds the service report of a visit (HTML and PDF) from its trace. Who made the visit and where come from the trace ([REPORT] of Mendora.ini at the visit); the options below fill or replace them.</source>
        <translation>Ricostruisce il rapporto di assistenza di un intervento (HTML e PDF) dalla sua traccia. Chi ha fatto l&apos;intervento e dove viene dalla traccia ([REPORT] di Mendora.ini all&apos;intervento); le opzioni qui sotto lo completano o lo sostituiscono.</translation>
    </message>
    <message>
        <source>The trace file.</source>
        <translation>Il file di traccia.</translation>
    </message>
    <message>
        <source>Write the report into this folder (default: the current folder).</source>
        <translation>Scrivere il rapporto in questa cartella (predefinita: la cartella corrente).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>La lingua dei testi: de, es, fr, it, pt_BR, o en per l&apos;inglese (predefinita: quella del desktop).</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Stampare questo testo.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Stampare la versione.</translation>
    </message>
    <message>
        <source>The service company.</source>
        <translation>La ditta di assistenza.</translation>
    </message>
    <message>
        <source>The technician.</source>
        <translation>Il tecnico.</translation>
    </message>
    <message>
        <source>The customer who signs the report.</source>
        <translation>Il cliente che firma il rapporto.</translation>
    </message>
    <message>
        <source>The hospital or site.</source>
        <translation>L&apos;ospedale o il sito.</translation>
    </message>
    <message>
        <source>The room of the equipment.</source>
        <translation>La sala dell&apos;apparecchio.</translation>
    </message>
    <message>
        <source>The work order number.</source>
        <translation>Il numero dell&apos;ordine di lavoro.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
</context>
<context>
    <name>permissionHint</name>
    <message>
        <source>The user running Mendora must be allowed to use %1.</source>
        <translation>L&apos;utente che esegue Mendora deve poter usare %1.</translation>
    </message>
    <message>
        <source>The user running Mendora%1 is not allowed to use %2.</source>
        <translation>L&apos;utente che esegue Mendora%1 non può usare %2.</translation>
    </message>
    <message>
        <source> Serial devices usually belong to the group &quot;dialout&quot;: add the user to it with
    sudo usermod -aG dialout $USER
then log out and log in again.</source>
        <translation> I dispositivi seriali appartengono di solito al gruppo &quot;dialout&quot;: aggiungere l&apos;utente con
    sudo usermod -aG dialout $USER
poi uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which may not use it either: a udev rule must give it to a group such as &quot;dialout&quot;.</source>
        <translation> Appartiene al gruppo &quot;%1&quot;, che non può usarlo neppure: una regola udev deve assegnarlo a un gruppo come &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which the user is in already: something else keeps the device from the user.</source>
        <translation> Appartiene al gruppo &quot;%1&quot;, di cui l&apos;utente fa già parte: qualcos&apos;altro gli impedisce di usare il dispositivo.</translation>
    </message>
    <message>
        <source> The user is in the group &quot;%1&quot; already, but this session started before: log out and log in again.</source>
        <translation> L&apos;utente fa già parte del gruppo &quot;%1&quot;, ma questa sessione è iniziata prima: uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;: add the user to it with
    sudo usermod -aG %1 $USER
then log out and log in again.</source>
        <translation> Appartiene al gruppo &quot;%1&quot;: aggiungere l&apos;utente con
    sudo usermod -aG %1 $USER
poi uscire dalla sessione e rientrare.</translation>
    </message>
</context>
<context>
    <name>portOpenHint</name>
    <message>
        <source>Another program holds %1: Windows lets one program at a time use a COM port. Close it (a terminal program, a second Mendora, a modem or synchronisation tool) and open the port again.</source>
        <translation>Un altro programma occupa %1: Windows lascia usare una porta COM a un solo programma alla volta. Chiuderlo (un programma terminale, un secondo Mendora, uno strumento per modem o di sincronizzazione) e aprire di nuovo la porta.</translation>
    </message>
    <message>
        <source>This PC has no %1; its COM ports: %2. &quot;mendora --list-ports&quot; says which adapter each is (the Device Manager lists them under &quot;Ports (COM &amp; LPT)&quot;); name the adapter&apos;s port for the port number in Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</source>
        <translation>Questo PC non ha %1; le sue porte COM: %2. &quot;mendora --list-ports&quot; dice quale adattatore è ciascuna (Gestione dispositivi le elenca sotto &quot;Porte (COM e LPT)&quot;); indicare la porta dell&apos;adattatore per il numero di porta in Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
</context>
</TS>
