<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GeneratorPanel</name>
    <message>
        <source>Generator panel</source>
        <translation>Panneau du générateur</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Gen. Over.</source>
        <translation>Surch. gén.</translation>
    </message>
    <message>
        <source>Tube Over.</source>
        <translation>Surch. tube</translation>
    </message>
    <message>
        <source>Rotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Overheat</source>
        <translation>Surchauffe</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Collimator</source>
        <translation>Collimateur</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 plus</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 moins</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>KVP tracking</source>
        <translation>Suivi kVp</translation>
    </message>
    <message>
        <source>Calibration value</source>
        <translation>Valeur de calibration</translation>
    </message>
    <message>
        <source>Fluoro</source>
        <translation>Scopie</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Comm</source>
        <translation>Comm.</translation>
    </message>
    <message>
        <source> Main Menu </source>
        <translation> Menu principal </translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source> Service Menu  </source>
        <translation> Menu service  </translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Princ.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Toggles the focal spot</source>
        <translation>Bascule le foyer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Expose</translation>
    </message>
    <message>
        <source>Exposure Counters</source>
        <translation>Compteurs d&apos;expo.</translation>
    </message>
    <message>
        <source>Tube1 RAD</source>
        <translation>Tube1 RAD</translation>
    </message>
    <message>
        <source>Tube2 RAD</source>
        <translation>Tube2 RAD</translation>
    </message>
    <message>
        <source>Counter to read</source>
        <translation>Compteur à lire</translation>
    </message>
    <message>
        <source>The counter that Read asks for</source>
        <translation>Le compteur que Lire demande</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Reads the chosen counter</source>
        <translation>Lit le compteur choisi</translation>
    </message>
    <message>
        <source>Exposure counter</source>
        <translation>Compteur d&apos;expositions</translation>
    </message>
    <message>
        <source>Dosemeter (mGycm2)</source>
        <translation>Dosimètre (mGycm2)</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Resets the dosemeter</source>
        <translation>Remet le dosimètre à zéro</translation>
    </message>
    <message>
        <source>Last Exposure</source>
        <translation>Dernière expo.</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Cumulée</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Film Screen</source>
        <translation>Écran-film</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Photomultiplier</source>
        <translation>Photomultiplicateur</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next pulse rate</source>
        <translation>Cadence suivante</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy time</source>
        <translation>Remet à zéro le temps de scopie</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>KVP Tracking</source>
        <translation>Suivi kVp</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Agrandissement</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Toggles the automatic brightness system</source>
        <translation>Bascule la régulation automatique de luminosité</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Toggles high dose</source>
        <translation>Bascule la haute dose</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy alarm</source>
        <translation>Réarme l&apos;alarme de scopie</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Positioner Interlock</source>
        <translation>Verrou. statif</translation>
    </message>
    <message>
        <source>Fail Safe</source>
        <translation>Fail Safe</translation>
    </message>
    <message>
        <source>Sync Type</source>
        <translation>Type sync</translation>
    </message>
    <message>
        <source>AEC Areas</source>
        <translation>Champs AEC</translation>
    </message>
    <message>
        <source>KV Tracking</source>
        <translation>Suivi kV</translation>
    </message>
    <message>
        <source>Enters or leaves configuration</source>
        <translation>Entre en configuration ou la quitte</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Configuration par défaut</translation>
    </message>
    <message>
        <source>Starts a focus change</source>
        <translation>Lance un changement de foyer</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Confirms the focus change</source>
        <translation>Confirme le changement de foyer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Dismisses the focus change</source>
        <translation>Rejette le changement de foyer</translation>
    </message>
    <message>
        <source>Starts the auto calibration</source>
        <translation>Lance l&apos;autocalibration</translation>
    </message>
    <message>
        <source>Ends the auto calibration</source>
        <translation>Termine l&apos;autocalibration</translation>
    </message>
    <message>
        <source>AutoCalibration</source>
        <translation>Autocalib.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Valeur de calibration</translation>
    </message>
    <message>
        <source>Reads the calibration value</source>
        <translation>Lit la valeur de calibration</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stores the calibration value</source>
        <translation>Enregistre la valeur de calibration</translation>
    </message>
    <message>
        <source>Counter to reset</source>
        <translation>Compteur à remettre à zéro</translation>
    </message>
    <message>
        <source>The counter that Reset resets</source>
        <translation>Le compteur que RAZ remet à zéro</translation>
    </message>
    <message>
        <source>Resets the chosen counter</source>
        <translation>Remet à zéro le compteur choisi</translation>
    </message>
    <message>
        <source>Opens or closes the serial port</source>
        <translation>Ouvre ou ferme le port série</translation>
    </message>
    <message>
        <source>Debug Window</source>
        <translation>Fenêtre debug</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Chaleur du tube</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Mode de travail</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Minimizes or restores the panel</source>
        <translation>Réduit ou restaure le panneau</translation>
    </message>
    <message>
        <source>Debug window</source>
        <translation>Fenêtre debug</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Slider maxima</source>
        <translation>Maxima du curseur</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>ERROR %1</source>
        <translation>ERREUR %1</translation>
    </message>
    <message>
        <source>Reset Error</source>
        <translation>RAZ erreur</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Fonctionnement normal</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Exposition RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Exposition FL</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibration</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tube trop chaud</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Confirmer/Rejeter</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Erreur autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>LARGE</source>
        <translation>GRAND</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>PETIT</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits données</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits stop</translation>
    </message>
    <message>
        <source>Door open warning</source>
        <translation>Avertissement porte ouverte</translation>
    </message>
    <message>
        <source>Generator overload warning</source>
        <translation>Avertissement surcharge générateur</translation>
    </message>
    <message>
        <source>Tube overload warning</source>
        <translation>Avertissement surcharge tube</translation>
    </message>
    <message>
        <source>Rotor warning</source>
        <translation>Avertissement rotor</translation>
    </message>
    <message>
        <source>Overheat warning</source>
        <translation>Avertissement surchauffe</translation>
    </message>
    <message>
        <source>Technique warning</source>
        <translation>Avertissement technique</translation>
    </message>
    <message>
        <source>Collimator warning</source>
        <translation>Avertissement collimateur</translation>
    </message>
</context>
<context>
    <name>ReplayedGenerator</name>
    <message>
        <source>Playing the generator&apos;s side of %1 (%2 frames of the console to compare).</source>
        <translation>Lecture du côté générateur de %1 (%2 trames de la console à comparer).</translation>
    </message>
    <message>
        <source>%1 s  the technician: %2</source>
        <translation>%1 s  le technicien : %2</translation>
    </message>
    <message>
        <source>The trace is played: no difference.</source>
        <translation>Trace rejouée : aucune différence.</translation>
    </message>
    <message>
        <source>The trace is played: %1 difference(s).</source>
        <translation>Trace rejouée : %1 différence(s).</translation>
    </message>
    <message>
        <source>Trace Replay</source>
        <translation>Relecture de trace</translation>
    </message>
    <message>
        <source>%1 s  after the end of the trace, which ends without the program&apos;s closing line: the console&apos;s frames from here are not compared</source>
        <translation>%1 s  après la fin de la trace, qui se termine sans la ligne de fermeture du programme : les trames de la console ne sont plus comparées</translation>
    </message>
    <message>
        <source>Frames after the end of the trace: %1.</source>
        <translation>Trames après la fin de la trace : %1.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Tube 1 RAD (exposures)</source>
        <translation>Tube 1 RAD (expositions)</translation>
    </message>
    <message>
        <source>Tube 2 RAD (exposures)</source>
        <translation>Tube 2 RAD (expositions)</translation>
    </message>
    <message>
        <source>Fluoroscopy time (s)</source>
        <translation>Temps de scopie (s)</translation>
    </message>
    <message>
        <source>Tube 3 RAD (exposures)</source>
        <translation>Tube 3 RAD (expositions)</translation>
    </message>
    <message>
        <source>Counter %1</source>
        <translation>Compteur %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 a disparu</translation>
    </message>
    <message>
        <source>The serial device went away</source>
        <translation>Le périphérique série a disparu</translation>
    </message>
    <message>
        <source>%1 back and opened again</source>
        <translation>%1 revenu et rouvert</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 fermé</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>The generator stopped answering</source>
        <translation>Le générateur a cessé de répondre</translation>
    </message>
    <message>
        <source>%1 trace events could not be written in time</source>
        <translation>%1 événements de trace n&apos;ont pas pu être écrits à temps</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>Rejetée</translation>
    </message>
    <message>
        <source>Stopped by the console</source>
        <translation>Arrêtée par la console</translation>
    </message>
    <message>
        <source>Workstation %1: </source>
        <translation>Poste %1 : </translation>
    </message>
    <message>
        <source>Workstation ?: </source>
        <translation>Poste ? : </translation>
    </message>
    <message>
        <source>interlock</source>
        <translation>verrouillage</translation>
    </message>
    <message>
        <source>fail-safe</source>
        <translation>fail-safe</translation>
    </message>
    <message>
        <source>detector sync</source>
        <translation>synchro détecteur</translation>
    </message>
    <message>
        <source>hardware</source>
        <translation>matérielle</translation>
    </message>
    <message>
        <source>software</source>
        <translation>logicielle</translation>
    </message>
    <message>
        <source>kV tracking</source>
        <translation>suivi kV</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Scopie</translation>
    </message>
    <message>
        <source>none (RAD)</source>
        <translation>aucune (RAD)</translation>
    </message>
    <message>
        <source>fitted (RF)</source>
        <translation>présente (RF)</translation>
    </message>
    <message>
        <source>Workstation interlock</source>
        <translation>Verrouillage du poste</translation>
    </message>
    <message>
        <source>tube</source>
        <translation>tube</translation>
    </message>
    <message>
        <source>working mode</source>
        <translation>mode de travail</translation>
    </message>
    <message>
        <source>AEC ion chamber</source>
        <translation>Chambre d&apos;ionisation AEC</translation>
    </message>
    <message>
        <source>Left before the end</source>
        <translation>Quittée avant la fin</translation>
    </message>
    <message>
        <source>Left without storing a value</source>
        <translation>Quittée sans enregistrer de valeur</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Erreur autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Ended by a restart of the generator</source>
        <translation>Terminée par un redémarrage du générateur</translation>
    </message>
    <message>
        <source>The generator was never reached: the port did not open (%1). Exposures were not re-enabled by the console.</source>
        <translation>Le générateur n&apos;a jamais été atteint : le port ne s&apos;est pas ouvert (%1). La console n&apos;a pas réautorisé les expositions.</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the port was not open. Exposures were not re-enabled by the console.</source>
        <translation>L&apos;autorisation des expositions n&apos;a pas pu être envoyée : le port n&apos;était pas ouvert. La console n&apos;a pas réautorisé les expositions.</translation>
    </message>
    <message>
        <source>The generator did not acknowledge the exposure enable: check that it allows exposures.</source>
        <translation>Le générateur n&apos;a pas acquitté l&apos;autorisation des expositions : vérifier qu&apos;il les autorise.</translation>
    </message>
    <message>
        <source>The console&apos;s last word to the generator disabled exposures: they were not re-enabled.</source>
        <translation>Le dernier mot de la console au générateur a bloqué les expositions : elles n&apos;ont pas été réautorisées.</translation>
    </message>
    <message>
        <source>Simulated generator — not a service record</source>
        <translation>Générateur simulé — pas un compte rendu d&apos;intervention</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non renseigné</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>work order %1</source>
        <translation>ordre de travail %1</translation>
    </message>
    <message>
        <source>Generator service visit, recorded by %1.</source>
        <translation>Intervention sur le générateur, enregistrée par %1.</translation>
    </message>
    <message>
        <source>the service console</source>
        <translation>la console de service</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Intervention</translation>
    </message>
    <message>
        <source>Service company</source>
        <translation>Société de maintenance</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Hôpital</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Ordre de travail</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non enregistré</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Times below</source>
        <translation>Heures ci-dessous</translation>
    </message>
    <message>
        <source>local time of the console, %1</source>
        <translation>heure locale de la console, %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The port never opened (%1): the generator was never reached.</source>
        <translation>Le port ne s&apos;est jamais ouvert (%1) : le générateur n&apos;a jamais été atteint.</translation>
    </message>
    <message>
        <source>no reason recorded</source>
        <translation>aucune raison enregistrée</translation>
    </message>
    <message>
        <source>The port opened, but the generator never answered.</source>
        <translation>Le port s&apos;est ouvert, mais le générateur n&apos;a jamais répondu.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Re-enabled by the console at %1</source>
        <translation>Réautorisées par la console à %1</translation>
    </message>
    <message>
        <source>Neither disabled nor enabled by the console</source>
        <translation>Ni bloquées ni autorisées par la console</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the port was not open when the enable was to go out (%1)</source>
        <translation>Non réautorisées par la console : le port n&apos;était pas ouvert quand l&apos;autorisation devait partir (%1)</translation>
    </message>
    <message>
        <source>Re-enable sent, but never acknowledged by the generator (given up at %1)</source>
        <translation>Autorisation envoyée, mais jamais acquittée par le générateur (abandon à %1)</translation>
    </message>
    <message>
        <source>Left disabled by the console (its last word on them, at %1)</source>
        <translation>Laissées bloquées par la console (son dernier mot à ce sujet, à %1)</translation>
    </message>
    <message>
        <source>Generator reached</source>
        <translation>Générateur atteint</translation>
    </message>
    <message>
        <source>Exposures at the end</source>
        <translation>Expositions à la fin</translation>
    </message>
    <message>
        <source>Errors found</source>
        <translation>Erreurs trouvées</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>The program closed normally</source>
        <translation>Le programme s&apos;est fermé normalement</translation>
    </message>
    <message>
        <source>The trace ends without the program&apos;s closing line (the program was killed or crashed)</source>
        <translation>La trace se termine sans la ligne de fermeture du programme (le programme a été tué ou s&apos;est planté)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Générateur</translation>
    </message>
    <message>
        <source>on the serial port below</source>
        <translation>sur le port série ci-dessous</translation>
    </message>
    <message>
        <source>Generator software</source>
        <translation>Logiciel du générateur</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <source>Tubes seen</source>
        <translation>Tubes vus</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>aucun signalé</translation>
    </message>
    <message>
        <source>Workstations used</source>
        <translation>Postes utilisés</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>aucun choisi</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Console de service</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>The generator&apos;s configuration was not opened.</source>
        <translation>La configuration du générateur n&apos;a pas été ouverte.</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Seen at</source>
        <translation>Vu à</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>No calibration was entered.</source>
        <translation>Aucune calibration n&apos;a été lancée.</translation>
    </message>
    <message>
        <source>Still open when the trace ends</source>
        <translation>Encore ouverte à la fin de la trace</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Values stored</source>
        <translation>Valeurs enregistrées</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Compteurs d&apos;expositions</translation>
    </message>
    <message>
        <source>No exposure counter was read.</source>
        <translation>Aucun compteur d&apos;expositions n&apos;a été lu.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>First read</source>
        <translation>Première lecture</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Dernière lecture</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Lectures</translation>
    </message>
    <message>
        <source>not read before</source>
        <translation>non lu avant</translation>
    </message>
    <message>
        <source>not read after</source>
        <translation>non lu après</translation>
    </message>
    <message>
        <source>Counter resets</source>
        <translation>Remises à zéro des compteurs</translation>
    </message>
    <message>
        <source>Reset at</source>
        <translation>Remis à zéro à</translation>
    </message>
    <message>
        <source>Exposures and tube heat</source>
        <translation>Expositions et chaleur du tube</translation>
    </message>
    <message>
        <source>Highest tube heat</source>
        <translation>Chaleur du tube la plus haute</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non signalé</translation>
    </message>
    <message>
        <source>Tube heat at the end</source>
        <translation>Chaleur du tube à la fin</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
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
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>mAs</source>
        <translation>mAs</translation>
    </message>
    <message>
        <source>No error was shown.</source>
        <translation>Aucune erreur n&apos;a été affichée.</translation>
    </message>
    <message>
        <source>not in the description file</source>
        <translation>absente du fichier de descriptions</translation>
    </message>
    <message>
        <source>no description file</source>
        <translation>pas de fichier de descriptions</translation>
    </message>
    <message>
        <source>not cleared</source>
        <translation>non acquittée</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affichée</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Acquittée</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>%1 more left out.</source>
        <translation>%1 autres omises.</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>La liaison</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Trames écrites</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Octets lus</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Messages dropped unanswered</source>
        <translation>Messages abandonnés sans réponse</translation>
    </message>
    <message>
        <source>Messages dropped unsent (port not open)</source>
        <translation>Messages abandonnés non envoyés (port non ouvert)</translation>
    </message>
    <message>
        <source>Communication losses</source>
        <translation>Pertes de communication</translation>
    </message>
    <message>
        <source>None counted: the port never opened.</source>
        <translation>Aucune comptée : le port ne s&apos;est jamais ouvert.</translation>
    </message>
    <message>
        <source>None counted: the generator never answered.</source>
        <translation>Aucune comptée : le générateur n&apos;a jamais répondu.</translation>
    </message>
    <message>
        <source>The generator answered throughout.</source>
        <translation>Le générateur a répondu tout du long.</translation>
    </message>
    <message>
        <source>not back</source>
        <translation>pas revenue</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <source>Noticed</source>
        <translation>Constatée</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>none written</source>
        <translation>aucune écrite</translation>
    </message>
    <message>
        <source> (part %1, after %2)</source>
        <translation> (partie %1, après %2)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Error descriptions</source>
        <translation>Descriptions des erreurs</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the send queue was full. Exposures were not re-enabled by the console.</source>
        <translation>L&apos;autorisation des expositions n&apos;a pas pu être envoyée : la file d&apos;envoi était pleine. La console n&apos;a pas réautorisé les expositions.</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the send queue was full when the enable was to go out (%1)</source>
        <translation>Non réautorisées par la console : la file d&apos;envoi était pleine quand l&apos;autorisation devait partir (%1)</translation>
    </message>
    <message>
        <source>Messages the full send queue refused</source>
        <translation>Messages refusés par la file d&apos;envoi pleine</translation>
    </message>
</context>
<context>
    <name>StartupSettings</name>
    <message>
        <source>-%1 (P and the port&apos;s digit, as -P2)</source>
        <translation>-%1 (P et le chiffre du port, par ex. -P2)</translation>
    </message>
    <message>
        <source>-%1 (S and the baud rate, as -S19200)</source>
        <translation>-%1 (S et le débit en bauds, par ex. -S19200)</translation>
    </message>
    <message>
        <source>%1=%2 (not a number)</source>
        <translation>%1=%2 (pas un nombre)</translation>
    </message>
    <message>
        <source>Width=%1 (outside %2 to 32767)</source>
        <translation>Width=%1 (hors de %2 à 32767)</translation>
    </message>
    <message>
        <source>Height missing beside Width</source>
        <translation>Height manque à côté de Width</translation>
    </message>
    <message>
        <source>Height=%1 (outside %2 to 32767)</source>
        <translation>Height=%1 (hors de %2 à 32767)</translation>
    </message>
</context>
<context>
    <name>VisitRecord</name>
    <message>
        <source>No service report: %1.</source>
        <translation>Pas de rapport d&apos;intervention : %1.</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Rapport d&apos;intervention : %1</translation>
    </message>
</context>
<context>
    <name>brontix-sim --help</name>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
Without --device it serves a new pseudo-terminal and prints its path first; start the console against it with MENDORA_COM1=&lt;path&gt; mendora -P1.
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Joue le générateur de rayons X sur une liaison série pour la console de service.
Sans --device, il sert un nouveau pseudo-terminal et affiche d&apos;abord son chemin ; lancez la console dessus avec MENDORA_COM1=&lt;chemin&gt; mendora -P1.
Le trafic suit, une ligne par trame : &quot;&gt;&gt; ST&quot; reçu, &quot;&lt;&lt; ST2&quot; envoyé, &quot;!! ...&quot; une violation du protocole par la console.</translation>
    </message>
    <message>
        <source>Serve this serial device instead.</source>
        <translation>Servir plutôt ce périphérique série.</translation>
    </message>
    <message>
        <source>Baud rate of --device (default 19200).</source>
        <translation>Débit en bauds de --device (par défaut 19200).</translation>
    </message>
    <message>
        <source>Start already powered, in Normal Operation, without a power-up.</source>
        <translation>Démarrer déjà sous tension, en Normal Operation, sans mise sous tension.</translation>
    </message>
    <message>
        <source>Power-up: silent this long before Initialization (default 2000).</source>
        <translation>Mise sous tension : muet pendant ce temps avant Initialization (par défaut 2000).</translation>
    </message>
    <message>
        <source>Power-up: Initialization this long before Normal Operation (default 3000).</source>
        <translation>Mise sous tension : Initialization pendant ce temps avant Normal Operation (par défaut 3000).</translation>
    </message>
    <message>
        <source>Answer this long after a command (default 5); above 350 the console retries.</source>
        <translation>Répondre ce temps après une commande (par défaut 5) ; au-delà de 350, la console répète.</translation>
    </message>
    <message>
        <source>Raise a generator error this long after the start.</source>
        <translation>Lever une erreur générateur ce temps après le démarrage.</translation>
    </message>
    <message>
        <source>The code of that error (default 20).</source>
        <translation>Le code de cette erreur (par défaut 20).</translation>
    </message>
    <message>
        <source>Stop answering this long after the start.</source>
        <translation>Cesser de répondre ce temps après le démarrage.</translation>
    </message>
    <message>
        <source>Answer again after this long silent (default: stay silent).</source>
        <translation>Répondre à nouveau après ce temps de silence (par défaut : rester muet).</translation>
    </message>
    <message>
        <source>Leave out every n-th &quot;AK&quot;.</source>
        <translation>Omettre chaque n-ième &quot;AK&quot;.</translation>
    </message>
    <message>
        <source>Send a burst of random bytes every ms.</source>
        <translation>Envoyer une salve d&apos;octets aléatoires toutes les ms.</translation>
    </message>
    <message>
        <source>Bytes in each burst of garbage (default 16).</source>
        <translation>Octets par salve parasite (par défaut 16).</translation>
    </message>
    <message>
        <source>Seed of the garbage (default 1).</source>
        <translation>Graine des octets parasites (par défaut 1).</translation>
    </message>
    <message>
        <source>A third tube is fitted.</source>
        <translation>Un troisième tube est monté.</translation>
    </message>
    <message>
        <source>With --third-tube: the tube 2 counter reply carries tube 3 as well (&quot;TC1&quot; count - count).</source>
        <translation>Avec --third-tube : la réponse du compteur du tube 2 porte aussi le tube 3 (&quot;TC1&quot; compte - compte).</translation>
    </message>
    <message>
        <source>A generator without fluoroscopy.</source>
        <translation>Un générateur sans radioscopie.</translation>
    </message>
    <message>
        <source>Auto calibration ends in Autocal error instead of Autocal OK.</source>
        <translation>L&apos;autocalibration finit en Autocal error au lieu d&apos;Autocal OK.</translation>
    </message>
    <message>
        <source>A failed auto calibration asks &quot;CAR1&quot; whether to retry.</source>
        <translation>Une autocalibration échouée demande &quot;CAR1&quot; s&apos;il faut réessayer.</translation>
    </message>
    <message>
        <source>Auto calibration reports its result straight from the last exposure; a retry question then waits in Autocal error.</source>
        <translation>L&apos;autocalibration annonce son résultat dès la dernière exposition ; une question de reprise attend alors en Autocal error.</translation>
    </message>
    <message>
        <source>Faults of a field line to play now and then, as the fault campaign does: any of corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separated by commas, or all.</source>
        <translation>Défauts d&apos;une ligne sur le terrain à jouer de temps en temps, comme le fait la campagne de fautes : parmi corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, séparés par des virgules, ou all.</translation>
    </message>
    <message>
        <source>With --faults: one strikes every ms (default 5000).</source>
        <translation>Avec --faults : un défaut toutes les ms (5000 par défaut).</translation>
    </message>
    <message>
        <source>Software version reported on &quot;VR?&quot;.</source>
        <translation>Version logicielle annoncée sur &quot;VR?&quot;.</translation>
    </message>
    <message>
        <source>End reply lines with LF instead of ETX.</source>
        <translation>Terminer les lignes de réponse par LF au lieu d&apos;ETX.</translation>
    </message>
    <message>
        <source>Print the path only, no traffic.</source>
        <translation>N&apos;afficher que le chemin, pas le trafic.</translation>
    </message>
    <message>
        <source>Play the generator&apos;s side of a recorded trace back to the console and report where its frames differ; the simulator&apos;s own options do not apply.</source>
        <translation>Rejouer le côté générateur d&apos;une trace enregistrée vers la console et signaler où ses trames diffèrent ; les options propres du simulateur ne s&apos;appliquent pas.</translation>
    </message>
    <message>
        <source>With --replay: play this many times faster (0.1 to 100, default 1).</source>
        <translation>Avec --replay : jouer autant de fois plus vite (0.1 à 100, par défaut 1).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>La langue des textes : de, es, fr, it, pt_BR, ou en pour l&apos;anglais (par défaut : celle du bureau).</translation>
    </message>
    <message>
        <source>The same as --device: the pseudo-terminal or serial device to serve.</source>
        <translation>Comme --device : le pseudo-terminal ou le périphérique série à servir.</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Afficher ce texte.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
It serves the COM port named by --device and prints its name first: one end of a null-modem cable or of a pair of virtual COM ports, the console on the other end (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Joue le générateur de rayons X sur une liaison série pour la console de service.
Il sert le port COM nommé par --device et affiche d&apos;abord son nom : une extrémité d&apos;un câble null-modem ou d&apos;une paire de ports COM virtuels, la console à l&apos;autre extrémité (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
Le trafic suit, une ligne par trame : &quot;&gt;&gt; ST&quot; reçu, &quot;&lt;&lt; ST2&quot; envoyé, &quot;!! ...&quot; une violation du protocole par la console.</translation>
    </message>
</context>
<context>
    <name>ctrMendoraConsole</name>
    <message>
        <source>Initializing Auto Calibration</source>
        <translation>Initialisation de l&apos;autocalibration</translation>
    </message>
    <message>
        <source>Exiting Auto Calibration</source>
        <translation>Sortie de l&apos;autocalibration</translation>
    </message>
    <message>
        <source>Entering Auto Calibration</source>
        <translation>Entrée en autocalibration</translation>
    </message>
    <message>
        <source>Aborting Auto Calibration</source>
        <translation>Abandon de l&apos;autocalibration</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autocalibration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Exiting Configuration</source>
        <translation>Sortie de la configuration</translation>
    </message>
    <message>
        <source>Entering Configuration</source>
        <translation>Entrée en configuration</translation>
    </message>
    <message>
        <source>Exiting Calibration</source>
        <translation>Sortie de la calibration</translation>
    </message>
    <message>
        <source>Entering Calibration</source>
        <translation>Entrée en calibration</translation>
    </message>
    <message>
        <source>Reading Exposure Counters</source>
        <translation>Lecture des compteurs d&apos;expositions</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Closing ...</source>
        <translation>Fermeture ...</translation>
    </message>
    <message>
        <source>Communications ERROR</source>
        <translation>ERREUR de communication</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Générateur</translation>
    </message>
    <message>
        <source>Powering Up</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Press Confirm to Start</source>
        <translation>Appuyer sur Confirmer pour démarrer</translation>
    </message>
    <message>
        <source>Or Dismiss to Exit</source>
        <translation>Ou Rejeter pour quitter</translation>
    </message>
    <message>
        <source>No Answer from the Generator</source>
        <translation>Pas de réponse du générateur</translation>
    </message>
    <message>
        <source>Press Prep and Expose</source>
        <translation>Appuyer sur Prep et Expose</translation>
    </message>
    <message>
        <source>POWER UP THE GENERATOR</source>
        <translation>ALLUMEZ LE GÉNÉRATEUR</translation>
    </message>
    <message>
        <source>NOT OPEN</source>
        <translation>NON OUVERT</translation>
    </message>
    <message>
        <source>Trying again ...</source>
        <translation>Nouvel essai ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>EXPOSURE ABORTED BY BACK-UP TIMER</source>
        <translation>EXPOSITION INTERROMPUE PAR LE BACK-UP TIMER</translation>
    </message>
    <message>
        <source>WRONG AEC SELECTION</source>
        <translation>SÉLECTION AEC ERRONÉE</translation>
    </message>
    <message>
        <source>WORKSTATION INTERLOCK</source>
        <translation>VERROUILLAGE POSTE DE TRAVAIL</translation>
    </message>
    <message>
        <source>Read Exposure Counters</source>
        <translation>Lire les compteurs</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Calibration manuelle</translation>
    </message>
    <message>
        <source>RESET ERROR</source>
        <translation>RAZ ERREUR</translation>
    </message>
    <message>
        <source>EXPOSURE COUNTERS</source>
        <translation>COMPTEURS D&apos;EXPOSITIONS</translation>
    </message>
    <message>
        <source>TUBE 1 RAD</source>
        <translation>TUBE 1 RAD</translation>
    </message>
    <message>
        <source>TUBE 2 RAD</source>
        <translation>TUBE 2 RAD</translation>
    </message>
    <message>
        <source>FLUORO</source>
        <translation>SCOPIE</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 1?</source>
        <translation>Voulez-vous vraiment remettre à zéro le compteur d&apos;expositions RAD du tube 1 ?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 2?</source>
        <translation>Voulez-vous vraiment remettre à zéro le compteur d&apos;expositions RAD du tube 2 ?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 3?</source>
        <translation>Voulez-vous vraiment remettre à zéro le compteur d&apos;expositions RAD du tube 3 ?</translation>
    </message>
    <message>
        <source>Do you really want to reset fluoro time exposure counter?</source>
        <translation>Voulez-vous vraiment remettre à zéro le compteur de temps de scopie ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Erreur de protocole</translation>
    </message>
    <message>
        <source>ATP Calibration Dip Switch Error</source>
        <translation>Erreur DIP switch calibration ATP</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Console de service</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Compteurs d&apos;expositions</translation>
    </message>
    <message>
        <source>%1 counter</source>
        <translation>Compteur %1</translation>
    </message>
    <message>
        <source>Hold ten seconds to reset the %1 counter</source>
        <translation>Maintenir dix secondes pour remettre à zéro le compteur %1</translation>
    </message>
    <message>
        <source>TUBE 3 RAD</source>
        <translation>TUBE 3 RAD</translation>
    </message>
    <message>
        <source>Reset question</source>
        <translation>Question de remise à zéro</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Generator Service Mode</source>
        <translation>Mode service générateur</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versions logicielles</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Voyants</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Error description</source>
        <translation>Description de l&apos;erreur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Actual Exposure Parameters</source>
        <translation>Paramètres d&apos;exposition réels</translation>
    </message>
    <message>
        <source>Actual %1</source>
        <translation>%1 réel</translation>
    </message>
    <message>
        <source>Go to User Mode</source>
        <translation>Vers mode utilisateur</translation>
    </message>
    <message>
        <source>Vexa Calibration</source>
        <translation>Calibration Vexa</translation>
    </message>
    <message>
        <source>VedurEzid Calibration</source>
        <translation>Calibration VedurEzid</translation>
    </message>
    <message>
        <source>Vexa calibration</source>
        <translation>Calibration Vexa</translation>
    </message>
    <message>
        <source>VedurEzid calibration</source>
        <translation>Calibration VedurEzid</translation>
    </message>
    <message>
        <source>Vexa Autotracking Analog Signals Calibration</source>
        <translation>Vexa autotracking : calibration des signaux analogiques</translation>
    </message>
    <message>
        <source>ADC Readout</source>
        <translation>Lecture ADC</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Sends the %1 point</source>
        <translation>Envoie le point %1</translation>
    </message>
    <message>
        <source>%1 ADC readout</source>
        <translation>Lecture ADC %1</translation>
    </message>
    <message>
        <source>REMOTE POSITIONER CONFIGURATION</source>
        <translation>CONFIGURATION DU STATIF TÉLÉCOMMANDÉ</translation>
    </message>
    <message>
        <source>Point parameter</source>
        <translation>Paramètre du point</translation>
    </message>
    <message>
        <source>Parameter up</source>
        <translation>Paramètre plus</translation>
    </message>
    <message>
        <source>Parameter down</source>
        <translation>Paramètre moins</translation>
    </message>
    <message>
        <source>ADC Value</source>
        <translation>Valeur ADC</translation>
    </message>
    <message>
        <source>ADC value</source>
        <translation>Valeur ADC</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Next Point</source>
        <translation>Point suivant</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>%1 parameter</source>
        <translation>Paramètre %1</translation>
    </message>
    <message>
        <source>%1 ADC</source>
        <translation>ADC %1</translation>
    </message>
    <message>
        <source>Request calibration</source>
        <translation>Demander la calibration</translation>
    </message>
    <message>
        <source>SID up</source>
        <translation>SID plus</translation>
    </message>
    <message>
        <source>SID down</source>
        <translation>SID moins</translation>
    </message>
    <message>
        <source>Store New SID</source>
        <translation>Enregistrer nouveau SID</translation>
    </message>
    <message>
        <source>Stored SID</source>
        <translation>SID enregistré</translation>
    </message>
    <message>
        <source>Request stored SID</source>
        <translation>Demander le SID enregistré</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>PT%1 Parameter</source>
        <translation>PT%1 Paramètre</translation>
    </message>
    <message>
        <source>Please check comunication<byte value="xd"/>
between console and generator</source>
        <translation>Vérifier la communication<byte value="xd"/>
entre console et générateur</translation>
    </message>
    <message>
        <source>Please check calibration dip switch <byte value="xd"/>
and toggle with power off</source>
        <translation>Vérifier le DIP switch de calibration<byte value="xd"/>
et le basculer hors tension</translation>
    </message>
    <message>
        <source>Leaves the current mode; in the idle state, ends the program</source>
        <translation>Quitte le mode en cours ; au repos, termine le programme</translation>
    </message>
    <message>
        <source>SOFTWARE VERSIONS</source>
        <translation>VERSIONS LOGICIELLES</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>Générateur %1</translation>
    </message>
    <message>
        <source>Ceiling Suspension Longitudinal Position</source>
        <translation>Suspension plafonnière position longitudinale</translation>
    </message>
    <message>
        <source>Table Tray Position Calibration</source>
        <translation>Calibration position tiroir de table</translation>
    </message>
    <message>
        <source>Table Tray Position</source>
        <translation>Position tiroir de table</translation>
    </message>
    <message>
        <source>Tube Alfa Calibration</source>
        <translation>Calibration tube alfa</translation>
    </message>
    <message>
        <source>Tube Alfa Angle</source>
        <translation>Angle tube alfa</translation>
    </message>
    <message>
        <source>Tube Beta Calibration</source>
        <translation>Calibration tube bêta</translation>
    </message>
    <message>
        <source>Tube Beta Angle</source>
        <translation>Angle tube bêta</translation>
    </message>
    <message>
        <source>SID Calibration</source>
        <translation>Calibration SID</translation>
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
        <translation>Ce paramètre est trop grand pour un point de calibration : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Not an ADC reading (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Pas une lecture ADC (un nombre entier de 0 à 32767) : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Not a SID (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Pas un SID (un nombre entier de 0 à 32767) : rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrASelFocusOrParam</name>
    <message>
        <source>     Select focus for mA auto calibration</source>
        <translation>     Choisir le foyer pour l&apos;autocalibration mA</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>    Or extended memory location for auto calibration</source>
        <translation>    Ou emplacement de mémoire étendue à autocalibrer</translation>
    </message>
    <message>
        <source>Extended memory location</source>
        <translation>Emplacement de mémoire étendue</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auto calibration selection</source>
        <translation>Choix de l&apos;autocalibration</translation>
    </message>
    <message>
        <source>Auto calibration of the mA of the chosen focus</source>
        <translation>Autocalibration des mA du foyer choisi</translation>
    </message>
    <message>
        <source>Auto calibration of the extended memory location</source>
        <translation>Autocalibration de l&apos;emplacement de mémoire étendue</translation>
    </message>
    <message>
        <source>Next extended memory location</source>
        <translation>Emplacement de mémoire étendue suivant</translation>
    </message>
    <message>
        <source>Previous extended memory location</source>
        <translation>Emplacement de mémoire étendue précédent</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrAWarning</name>
    <message>
        <source>You are about to enter the autocalibration procedure. </source>
        <translation>Vous allez lancer la procédure d&apos;autocalibration. </translation>
    </message>
    <message>
        <source>For mA auto calibration,  it initializes all the calibrated currents for the focus selected. </source>
        <translation>En autocalibration mA, tous les courants calibrés du foyer choisi sont réinitialisés. </translation>
    </message>
    <message>
        <source>For extended memory location auto calibration,  it initializes its value.</source>
        <translation>Pour un emplacement de mémoire étendue, sa valeur est réinitialisée.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Auto calibration warning</source>
        <translation>Avertissement d&apos;autocalibration</translation>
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
        <translation>Vérifiez le DIP switch de calibration<byte value="xd"/>
et basculez-le hors tension</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrSelWS</name>
    <message>
        <source>    Select a Workstation</source>
        <translation>    Choisir un poste de travail</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Workstation selection</source>
        <translation>Choix du poste de travail</translation>
    </message>
    <message>
        <source>Next workstation</source>
        <translation>Poste de travail suivant</translation>
    </message>
    <message>
        <source>Previous workstation</source>
        <translation>Poste de travail précédent</translation>
    </message>
    <message>
        <source>Select a Workstation</source>
        <translation>Choisir un poste de travail</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Some settings of Mendora.ini were ignored.</source>
        <translation>Certains réglages de Mendora.ini ont été ignorés.</translation>
    </message>
    <message>
        <source>Some switches of the command line were ignored.</source>
        <translation>Certaines options de la ligne de commande ont été ignorées.</translation>
    </message>
    <message>
        <source>Cannot open port COM%1</source>
        <translation>Impossible d&apos;ouvrir le port COM%1</translation>
    </message>
    <message>
        <source>Not a valid baudrate: %1</source>
        <translation>Débit en bauds non valide : %1</translation>
    </message>
    <message>
        <source>Device: %1
Reason: %2</source>
        <translation>Périphérique : %1
Raison : %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Cannot Open Port: %1</source>
        <translation>Impossible d&apos;ouvrir le port : %1</translation>
    </message>
    <message>
        <source>Brontix Generator Service  Application</source>
        <translation>Brontix Generator Service  Application</translation>
    </message>
</context>
<context>
    <name>frmSimulator</name>
    <message>
        <source>Initialization</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Fonctionnement normal</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Exposition RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Exposition FL</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibration</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tube trop chaud</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Confirmer/Rejeter</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Erreur autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Générateur</translation>
    </message>
    <message>
        <source>Generator state</source>
        <translation>État du générateur</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Chaleur du tube</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Mettre sous tension</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Mettre hors tension</translation>
    </message>
    <message>
        <source>Exposures</source>
        <translation>Expositions</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Radioscopie</translation>
    </message>
    <message>
        <source>Fluoroscopy time</source>
        <translation>Durée de radioscopie</translation>
    </message>
    <message>
        <source>Errors and phases</source>
        <translation>Erreurs et phases</translation>
    </message>
    <message>
        <source>Code </source>
        <translation>Code </translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Raise Error</source>
        <translation>Lever une erreur</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>The phase that Go to Phase reports</source>
        <translation>La phase qu&apos;annonce « Aller à la phase »</translation>
    </message>
    <message>
        <source>Go to Phase</source>
        <translation>Aller à la phase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Silent: the generator stops answering</source>
        <translation>Muet : le générateur ne répond plus</translation>
    </message>
    <message>
        <source>Protocol violations</source>
        <translation>Violations du protocole</translation>
    </message>
    <message>
        <source>Show status polls</source>
        <translation>Afficher les interrogations d&apos;état</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Powering up: silent for a moment, then Initialization.</source>
        <translation>Mise sous tension : muet un instant, puis initialisation.</translation>
    </message>
    <message>
        <source>Switched off: nothing answers on the line.</source>
        <translation>Hors tension : rien ne répond sur la liaison.</translation>
    </message>
    <message>
        <source>Error %1 raised.</source>
        <translation>Erreur %1 levée.</translation>
    </message>
    <message>
        <source>RAD exposure with the current technique.</source>
        <translation>Exposition RAD avec la technique actuelle.</translation>
    </message>
    <message>
        <source>No exposure: the generator must be idle in Normal Operation or Calibration, with exposures enabled by the console.</source>
        <translation>Pas d&apos;exposition : le générateur doit être au repos en fonctionnement normal ou en calibration, expositions autorisées par la console.</translation>
    </message>
    <message>
        <source>Fluoroscopy for %1 s.</source>
        <translation>Radioscopie pendant %1 s.</translation>
    </message>
    <message>
        <source>No fluoroscopy: the generator must be idle in Normal Operation, with exposures enabled by the console.</source>
        <translation>Pas de radioscopie : le générateur doit être au repos en fonctionnement normal, expositions autorisées par la console.</translation>
    </message>
    <message>
        <source>Reported phase %1 %2.</source>
        <translation>Phase annoncée %1 %2.</translation>
    </message>
    <message>
        <source>Silent: the console should report a communications error after about 30 seconds.</source>
        <translation>Muet : la console devrait signaler une erreur de communication après environ 30 secondes.</translation>
    </message>
    <message>
        <source>Answering again.</source>
        <translation>Répond à nouveau.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Hors tension</translation>
    </message>
    <message>
        <source>Powered, not answering yet</source>
        <translation>Sous tension, ne répond pas encore</translation>
    </message>
    <message>
        <source>Phase %1 %2</source>
        <translation>Phase %1 %2</translation>
    </message>
    <message>
        <source> (silent)</source>
        <translation> (muet)</translation>
    </message>
    <message>
        <source>Tube heat %1 %</source>
        <translation>Chaleur du tube %1 %</translation>
    </message>
    <message>
        <source>No protocol violation by the console.</source>
        <translation>Aucune violation du protocole par la console.</translation>
    </message>
    <message>
        <source>Protocol violations by the console: %1; last: %2 in phase %3 (%4)</source>
        <translation>Violations du protocole par la console : %1 ; dernière : %2 en phase %3 (%4)</translation>
    </message>
    <message>
        <source>Generator Simulator</source>
        <translation>Simulateur de générateur</translation>
    </message>
    <message>
        <source>Error %1 raised: %2.</source>
        <translation>Erreur %1 déclenchée : %2.</translation>
    </message>
    <message>
        <source>Powered up: the generator is in Normal Operation.</source>
        <translation>Allumé : le générateur est en fonctionnement normal.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>

Mendora starts with its default settings and keeps no files. Remove what is in the way, or name a folder with MENDORA_HOME, and start Mendora again.</source>
        <translation>

Mendora démarre avec ses réglages par défaut et ne garde aucun fichier. Retirez ce qui gêne, ou indiquez un dossier avec MENDORA_HOME, puis relancez Mendora.</translation>
    </message>
    <message>
        <source>The folder for Mendora&apos;s files cannot be used.</source>
        <translation>Le dossier des fichiers de Mendora est inutilisable.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>mendora: no display was found; the console needs one for its window.
Start it in a desktop session, or without a screen as
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(the console against its built-in generator simulator). --help, --version, --paths
and --list-ports need no display.
</source>
        <translation>mendora : aucun affichage trouvé ; la console en a besoin pour sa fenêtre.
Lancez-la dans une session de bureau, ou sans écran avec
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(la console avec son simulateur de générateur intégré). --help, --version, --paths
et --list-ports n&apos;ont pas besoin d&apos;affichage.
</translation>
    </message>
    <message>
        <source>Check the generator before it is used.</source>
        <translation>Vérifiez le générateur avant qu&apos;il soit utilisé.</translation>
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
        <translation>Usage : mendora [-P&lt;chiffre&gt;] [-S&lt;bauds&gt;] [-FitToScreen] [-ResetCounters] [-VEXA]
                [-Simulate] [-replay TRACE] [-logFile] [-swsync]
        mendora --help | --version | --paths | --list-ports

La console de service d&apos;un générateur de rayons X sur une liaison série.

Options courtes (chacune après un &quot;-&quot; ; la casse compte ; avec un &quot;-&quot; sur la ligne
de commande, Mendora.ini n&apos;est pas lu) :
  -P&lt;chiffre&gt;     numéro de port série 1 à 6 (par défaut 1)
  -S&lt;bauds&gt;       débit, 9600 ou 19200 bauds (par défaut 19200)
  -FitToScreen    remplir l&apos;écran
  -ResetCounters  proposer la remise à zéro des compteurs d&apos;expositions
  -VEXA           proposer la calibration de l&apos;autotracking
  -Simulate       dialoguer avec un simulateur de générateur intégré, pas un port série
  -replay TRACE   avec -Simulate : le côté générateur d&apos;une trace enregistrée à la place
  -logFile        écrire le trafic dans log.txt du dossier du programme
  -swsync         proposer la touche Expose du panneau pour les expositions
                  synchronisées par logiciel

Options (arguments entiers uniquement, traitées sans démarrer la console) :
  --help          afficher ce texte
  --version       afficher la version
  --paths         afficher le dossier du programme et ses fichiers, en créant le dossier
                  s&apos;il manque ; code de sortie 1 s&apos;il ne peut pas être créé
  --list-ports    afficher les ports série de ce système et le périphérique de chaque
                  numéro de port

Langue (un argument entier également) :
  --language CODE la langue des textes : de, es, fr, it, pt_BR, ou en pour l&apos;anglais
                  (par défaut : LANGUAGE dans [CONFIG] de Mendora.ini, sinon celle du
                  bureau)

Environnement :
  MENDORA_HOME    le dossier du programme
  MENDORA_COM&lt;n&gt;  le périphérique du port numéro n (MENDORA_COM1=/dev/ttyUSB0)

Le dossier du programme est MENDORA_HOME s&apos;il est défini ; sinon le dossier du
programme lui-même s&apos;il contient Mendora.ini ; sinon le dossier de données de
l&apos;utilisateur (~/.local/share/Mendora), créé au premier démarrage. Il contient
Mendora.ini (réglages de démarrage, [CONFIG] et [PORTS]), temp.ini (options du
générateur), error_info.txt (descriptions des erreurs) et log.txt (journal du
trafic). Sans MENDORA_COM&lt;n&gt;, le périphérique du port n est la clé COM&lt;n&gt; de
[PORTS] dans Mendora.ini, sinon /dev/ttyS&lt;n-1&gt;.

À côté : brontix-sim, le simulateur de générateur sur un pseudo-terminal, et
mendora-report, qui réécrit le rapport de service d&apos;une intervention à partir de sa trace.
[REPORT] dans Mendora.ini donne la société, le technicien, le client, l&apos;hôpital, la
salle et l&apos;ordre de travail du rapport.

Voir mendora(1).
</translation>
    </message>
    <message>
        <source>Try mendora --help.
</source>
        <translation>Voir mendora --help.
</translation>
    </message>
</context>
<context>
    <name>mendora-report --help</name>
    <message>
        <source>Rebuilds the service report of a visit (HTML and PDF) from its trace. Who made the visit and where come from the trace ([REPORT] of Mendora.ini at the visit); the options below fill or replace them.</source>
        <translation>Reconstruit le rapport d&apos;intervention d&apos;une visite (HTML et PDF) à partir de sa trace. Qui a fait l&apos;intervention et où vient de la trace ([REPORT] de Mendora.ini lors de l&apos;intervention) ; les options ci-dessous le complètent ou le remplacent.</translation>
    </message>
    <message>
        <source>The trace file.</source>
        <translation>Le fichier de trace.</translation>
    </message>
    <message>
        <source>Write the report into this folder (default: the current folder).</source>
        <translation>Écrire le rapport dans ce dossier (par défaut : le dossier courant).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>La langue des textes : de, es, fr, it, pt_BR, ou en pour l&apos;anglais (par défaut : celle du bureau).</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Afficher ce texte.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>The service company.</source>
        <translation>La société de service.</translation>
    </message>
    <message>
        <source>The technician.</source>
        <translation>Le technicien.</translation>
    </message>
    <message>
        <source>The customer who signs the report.</source>
        <translation>Le client qui signe le rapport.</translation>
    </message>
    <message>
        <source>The hospital or site.</source>
        <translation>L&apos;hôpital ou le site.</translation>
    </message>
    <message>
        <source>The room of the equipment.</source>
        <translation>La salle de l&apos;équipement.</translation>
    </message>
    <message>
        <source>The work order number.</source>
        <translation>Le numéro d&apos;ordre de travail.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numéro</translation>
    </message>
</context>
<context>
    <name>permissionHint</name>
    <message>
        <source>The user running Mendora must be allowed to use %1.</source>
        <translation>L&apos;utilisateur qui exécute Mendora doit avoir le droit d&apos;utiliser %1.</translation>
    </message>
    <message>
        <source>The user running Mendora%1 is not allowed to use %2.</source>
        <translation>L&apos;utilisateur qui exécute Mendora%1 n&apos;a pas le droit d&apos;utiliser %2.</translation>
    </message>
    <message>
        <source> Serial devices usually belong to the group &quot;dialout&quot;: add the user to it with
    sudo usermod -aG dialout $USER
then log out and log in again.</source>
        <translation> Les périphériques série appartiennent en général au groupe &quot;dialout&quot; : ajoutez-y l&apos;utilisateur avec
    sudo usermod -aG dialout $USER
puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which may not use it either: a udev rule must give it to a group such as &quot;dialout&quot;.</source>
        <translation> Il appartient au groupe &quot;%1&quot;, qui ne peut pas l&apos;utiliser non plus : une règle udev doit le donner à un groupe tel que &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which the user is in already: something else keeps the device from the user.</source>
        <translation> Il appartient au groupe &quot;%1&quot;, dont l&apos;utilisateur fait déjà partie : autre chose lui interdit le périphérique.</translation>
    </message>
    <message>
        <source> The user is in the group &quot;%1&quot; already, but this session started before: log out and log in again.</source>
        <translation> L&apos;utilisateur fait déjà partie du groupe &quot;%1&quot;, mais cette session a commencé avant : fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;: add the user to it with
    sudo usermod -aG %1 $USER
then log out and log in again.</source>
        <translation> Il appartient au groupe &quot;%1&quot; : ajoutez-y l&apos;utilisateur avec
    sudo usermod -aG %1 $USER
puis fermez la session et rouvrez-la.</translation>
    </message>
</context>
<context>
    <name>portOpenHint</name>
    <message>
        <source>Another program holds %1: Windows lets one program at a time use a COM port. Close it (a terminal program, a second Mendora, a modem or synchronisation tool) and open the port again.</source>
        <translation>Un autre programme occupe %1 : Windows ne laisse qu&apos;un programme à la fois utiliser un port COM. Fermez-le (un programme de terminal, un second Mendora, un outil de modem ou de synchronisation) et ouvrez à nouveau le port.</translation>
    </message>
    <message>
        <source>This PC has no %1; its COM ports: %2. &quot;mendora --list-ports&quot; says which adapter each is (the Device Manager lists them under &quot;Ports (COM &amp; LPT)&quot;); name the adapter&apos;s port for the port number in Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</source>
        <translation>Ce PC n&apos;a pas de %1 ; ses ports COM : %2. &quot;mendora --list-ports&quot; indique quel adaptateur est lequel (le Gestionnaire de périphériques les liste sous &quot;Ports (COM et LPT)&quot;) ; indiquez le port de l&apos;adaptateur pour le numéro de port dans Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
</TS>
