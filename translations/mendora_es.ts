<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>GeneratorPanel</name>
    <message>
        <source>Generator panel</source>
        <translation>Panel del generador</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Gen. Over.</source>
        <translation>Sobrec. gen.</translation>
    </message>
    <message>
        <source>Tube Over.</source>
        <translation>Sobrec. tubo</translation>
    </message>
    <message>
        <source>Rotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Overheat</source>
        <translation>Sobrecalent.</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Collimator</source>
        <translation>Colimador</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 subir</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 bajar</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>KVP tracking</source>
        <translation>Seguimiento kVp</translation>
    </message>
    <message>
        <source>Calibration value</source>
        <translation>Valor de calibración</translation>
    </message>
    <message>
        <source>Fluoro</source>
        <translation>Fluoro</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Comm</source>
        <translation>Com.</translation>
    </message>
    <message>
        <source> Main Menu </source>
        <translation> Menú principal </translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source> Service Menu  </source>
        <translation> Menú servicio  </translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Princ.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Toggles the focal spot</source>
        <translation>Cambia el foco</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Expose</translation>
    </message>
    <message>
        <source>Exposure Counters</source>
        <translation>Contadores de exp.</translation>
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
        <translation>Contador a leer</translation>
    </message>
    <message>
        <source>The counter that Read asks for</source>
        <translation>El contador que pide Leer</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Reads the chosen counter</source>
        <translation>Lee el contador elegido</translation>
    </message>
    <message>
        <source>Exposure counter</source>
        <translation>Contador de exposiciones</translation>
    </message>
    <message>
        <source>Dosemeter (mGycm2)</source>
        <translation>Dosímetro (mGycm2)</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reponer</translation>
    </message>
    <message>
        <source>Resets the dosemeter</source>
        <translation>Pone a cero el dosímetro</translation>
    </message>
    <message>
        <source>Last Exposure</source>
        <translation>Última exp.</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Acumulada</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Film Screen</source>
        <translation>Película</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Photomultiplier</source>
        <translation>Fotomultiplicador</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>Next pulse rate</source>
        <translation>Siguiente frecuencia de pulsos</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy time</source>
        <translation>Pone a cero el tiempo de fluoroscopia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>KVP Tracking</source>
        <translation>Seguim. kVp</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Magnificación</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Toggles the automatic brightness system</source>
        <translation>Cambia el control automático de brillo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Toggles high dose</source>
        <translation>Cambia la dosis alta</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy alarm</source>
        <translation>Repone la alarma de fluoroscopia</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Positioner Interlock</source>
        <translation>Enclav. posic.</translation>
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
        <translation>Campos AEC</translation>
    </message>
    <message>
        <source>KV Tracking</source>
        <translation>Seguim. kV</translation>
    </message>
    <message>
        <source>Enters or leaves configuration</source>
        <translation>Entra en configuración o sale de ella</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Configuración por defecto</translation>
    </message>
    <message>
        <source>Starts a focus change</source>
        <translation>Inicia un cambio de foco</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Confirms the focus change</source>
        <translation>Confirma el cambio de foco</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Dismisses the focus change</source>
        <translation>Descarta el cambio de foco</translation>
    </message>
    <message>
        <source>Starts the auto calibration</source>
        <translation>Inicia la autocalibración</translation>
    </message>
    <message>
        <source>Ends the auto calibration</source>
        <translation>Termina la autocalibración</translation>
    </message>
    <message>
        <source>AutoCalibration</source>
        <translation>Autocalib.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Valor de calibración</translation>
    </message>
    <message>
        <source>Reads the calibration value</source>
        <translation>Lee el valor de calibración</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Stores the calibration value</source>
        <translation>Guarda el valor de calibración</translation>
    </message>
    <message>
        <source>Counter to reset</source>
        <translation>Contador a poner a cero</translation>
    </message>
    <message>
        <source>The counter that Reset resets</source>
        <translation>El contador que pone a cero Reponer</translation>
    </message>
    <message>
        <source>Resets the chosen counter</source>
        <translation>Pone a cero el contador elegido</translation>
    </message>
    <message>
        <source>Opens or closes the serial port</source>
        <translation>Abre o cierra el puerto serie</translation>
    </message>
    <message>
        <source>Debug Window</source>
        <translation>Ventana debug</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Calor del tubo</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Minimizes or restores the panel</source>
        <translation>Minimiza o restaura el panel</translation>
    </message>
    <message>
        <source>Debug window</source>
        <translation>Ventana debug</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>Slider maxima</source>
        <translation>Máximos del deslizador</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESACT.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>ERROR %1</source>
        <translation>ERROR %1</translation>
    </message>
    <message>
        <source>Reset Error</source>
        <translation>Reponer error</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Funcionamiento normal</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Exposición RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Exposición FL</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibración</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tubo demasiado caliente</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Confirmar/Descartar</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Error de autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>LARGE</source>
        <translation>GRUESO</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>FINO</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits datos</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits parada</translation>
    </message>
    <message>
        <source>Door open warning</source>
        <translation>Aviso de puerta abierta</translation>
    </message>
    <message>
        <source>Generator overload warning</source>
        <translation>Aviso de sobrecarga del generador</translation>
    </message>
    <message>
        <source>Tube overload warning</source>
        <translation>Aviso de sobrecarga del tubo</translation>
    </message>
    <message>
        <source>Rotor warning</source>
        <translation>Aviso de rotor</translation>
    </message>
    <message>
        <source>Overheat warning</source>
        <translation>Aviso de sobrecalentamiento</translation>
    </message>
    <message>
        <source>Technique warning</source>
        <translation>Aviso de técnica</translation>
    </message>
    <message>
        <source>Collimator warning</source>
        <translation>Aviso de colimador</translation>
    </message>
</context>
<context>
    <name>ReplayedGenerator</name>
    <message>
        <source>Playing the generator&apos;s side of %1 (%2 frames of the console to compare).</source>
        <translation>Reproduciendo el lado del generador de %1 (%2 tramas de la consola a comparar).</translation>
    </message>
    <message>
        <source>%1 s  the technician: %2</source>
        <translation>%1 s  el técnico: %2</translation>
    </message>
    <message>
        <source>The trace is played: no difference.</source>
        <translation>Traza reproducida: ninguna diferencia.</translation>
    </message>
    <message>
        <source>The trace is played: %1 difference(s).</source>
        <translation>Traza reproducida: %1 diferencia(s).</translation>
    </message>
    <message>
        <source>Trace Replay</source>
        <translation>Reproducción de traza</translation>
    </message>
    <message>
        <source>%1 s  after the end of the trace, which ends without the program&apos;s closing line: the console&apos;s frames from here are not compared</source>
        <translation>%1 s  después del final de la traza, que termina sin la línea de cierre del programa: las tramas de la consola ya no se comparan</translation>
    </message>
    <message>
        <source>Frames after the end of the trace: %1.</source>
        <translation>Tramas después del final de la traza: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Tube 1 RAD (exposures)</source>
        <translation>Tubo 1 RAD (exposiciones)</translation>
    </message>
    <message>
        <source>Tube 2 RAD (exposures)</source>
        <translation>Tubo 2 RAD (exposiciones)</translation>
    </message>
    <message>
        <source>Fluoroscopy time (s)</source>
        <translation>Tiempo de fluoroscopia (s)</translation>
    </message>
    <message>
        <source>Tube 3 RAD (exposures)</source>
        <translation>Tubo 3 RAD (exposiciones)</translation>
    </message>
    <message>
        <source>Counter %1</source>
        <translation>Contador %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 no se pudo abrir: %2</translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 desapareció</translation>
    </message>
    <message>
        <source>The serial device went away</source>
        <translation>El dispositivo serie desapareció</translation>
    </message>
    <message>
        <source>%1 back and opened again</source>
        <translation>%1 volvió y se abrió de nuevo</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 cerrado</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>The generator stopped answering</source>
        <translation>El generador dejó de responder</translation>
    </message>
    <message>
        <source>%1 trace events could not be written in time</source>
        <translation>%1 eventos de la traza no se pudieron escribir a tiempo</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>Descartada</translation>
    </message>
    <message>
        <source>Stopped by the console</source>
        <translation>Detenida por la consola</translation>
    </message>
    <message>
        <source>Workstation %1: </source>
        <translation>Puesto %1: </translation>
    </message>
    <message>
        <source>Workstation ?: </source>
        <translation>Puesto ?: </translation>
    </message>
    <message>
        <source>interlock</source>
        <translation>enclavamiento</translation>
    </message>
    <message>
        <source>fail-safe</source>
        <translation>fail-safe</translation>
    </message>
    <message>
        <source>detector sync</source>
        <translation>sincronización del detector</translation>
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
        <translation>seguimiento kV</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Fluoroscopia</translation>
    </message>
    <message>
        <source>none (RAD)</source>
        <translation>no (RAD)</translation>
    </message>
    <message>
        <source>fitted (RF)</source>
        <translation>instalada (RF)</translation>
    </message>
    <message>
        <source>Workstation interlock</source>
        <translation>Enclavamiento del puesto</translation>
    </message>
    <message>
        <source>tube</source>
        <translation>tubo</translation>
    </message>
    <message>
        <source>working mode</source>
        <translation>modo de trabajo</translation>
    </message>
    <message>
        <source>AEC ion chamber</source>
        <translation>Cámara de ionización AEC</translation>
    </message>
    <message>
        <source>Left before the end</source>
        <translation>Abandonada antes del final</translation>
    </message>
    <message>
        <source>Left without storing a value</source>
        <translation>Abandonada sin guardar ningún valor</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Error de autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Ended by a restart of the generator</source>
        <translation>Terminada por un reinicio del generador</translation>
    </message>
    <message>
        <source>The generator was never reached: the port did not open (%1). Exposures were not re-enabled by the console.</source>
        <translation>Nunca se llegó al generador: el puerto no se abrió (%1). La consola no volvió a habilitar las exposiciones.</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the port was not open. Exposures were not re-enabled by the console.</source>
        <translation>No se pudo enviar la habilitación de exposiciones: el puerto no estaba abierto. La consola no volvió a habilitar las exposiciones.</translation>
    </message>
    <message>
        <source>The generator did not acknowledge the exposure enable: check that it allows exposures.</source>
        <translation>El generador no confirmó la habilitación de exposiciones: compruebe que las permite.</translation>
    </message>
    <message>
        <source>The console&apos;s last word to the generator disabled exposures: they were not re-enabled.</source>
        <translation>Lo último que la consola envió al generador deshabilitó las exposiciones: no se volvieron a habilitar.</translation>
    </message>
    <message>
        <source>Simulated generator — not a service record</source>
        <translation>Generador simulado — no es un registro de servicio</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>work order %1</source>
        <translation>orden de trabajo %1</translation>
    </message>
    <message>
        <source>Generator service visit, recorded by %1.</source>
        <translation>Visita de servicio al generador, registrada por %1.</translation>
    </message>
    <message>
        <source>the service console</source>
        <translation>la consola de servicio</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
    <message>
        <source>Service company</source>
        <translation>Empresa de servicio</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Orden de trabajo</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>no registrado</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Times below</source>
        <translation>Horas de abajo</translation>
    </message>
    <message>
        <source>local time of the console, %1</source>
        <translation>hora local de la consola, %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The port never opened (%1): the generator was never reached.</source>
        <translation>El puerto nunca se abrió (%1): nunca se llegó al generador.</translation>
    </message>
    <message>
        <source>no reason recorded</source>
        <translation>sin motivo registrado</translation>
    </message>
    <message>
        <source>The port opened, but the generator never answered.</source>
        <translation>El puerto se abrió, pero el generador nunca respondió.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Re-enabled by the console at %1</source>
        <translation>Rehabilitadas por la consola a las %1</translation>
    </message>
    <message>
        <source>Neither disabled nor enabled by the console</source>
        <translation>Ni deshabilitadas ni habilitadas por la consola</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the port was not open when the enable was to go out (%1)</source>
        <translation>No rehabilitadas por la consola: el puerto no estaba abierto cuando debía salir la habilitación (%1)</translation>
    </message>
    <message>
        <source>Re-enable sent, but never acknowledged by the generator (given up at %1)</source>
        <translation>Habilitación enviada, pero el generador nunca la confirmó (abandonada a las %1)</translation>
    </message>
    <message>
        <source>Left disabled by the console (its last word on them, at %1)</source>
        <translation>Dejadas deshabilitadas por la consola (su última orden al respecto, a las %1)</translation>
    </message>
    <message>
        <source>Generator reached</source>
        <translation>Generador alcanzado</translation>
    </message>
    <message>
        <source>Exposures at the end</source>
        <translation>Exposiciones al final</translation>
    </message>
    <message>
        <source>Errors found</source>
        <translation>Errores encontrados</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>The program closed normally</source>
        <translation>El programa se cerró normalmente</translation>
    </message>
    <message>
        <source>The trace ends without the program&apos;s closing line (the program was killed or crashed)</source>
        <translation>La traza termina sin la línea de cierre del programa (el programa fue detenido o falló)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generador</translation>
    </message>
    <message>
        <source>on the serial port below</source>
        <translation>en el puerto serie de abajo</translation>
    </message>
    <message>
        <source>Generator software</source>
        <translation>Software del generador</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>no leído</translation>
    </message>
    <message>
        <source>Tubes seen</source>
        <translation>Tubos vistos</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>ninguno informado</translation>
    </message>
    <message>
        <source>Workstations used</source>
        <translation>Puestos usados</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>ninguno elegido</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Consola de servicio</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The generator&apos;s configuration was not opened.</source>
        <translation>No se abrió la configuración del generador.</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Seen at</source>
        <translation>Visto a las</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>No calibration was entered.</source>
        <translation>No se entró en ninguna calibración.</translation>
    </message>
    <message>
        <source>Still open when the trace ends</source>
        <translation>Aún abierta al final de la traza</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Values stored</source>
        <translation>Valores guardados</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Contadores de exposiciones</translation>
    </message>
    <message>
        <source>No exposure counter was read.</source>
        <translation>No se leyó ningún contador de exposiciones.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>First read</source>
        <translation>Primera lectura</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Última lectura</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>not read before</source>
        <translation>no leído antes</translation>
    </message>
    <message>
        <source>not read after</source>
        <translation>no leído después</translation>
    </message>
    <message>
        <source>Counter resets</source>
        <translation>Puestas a cero de contadores</translation>
    </message>
    <message>
        <source>Reset at</source>
        <translation>Puesto a cero a las</translation>
    </message>
    <message>
        <source>Exposures and tube heat</source>
        <translation>Exposiciones y calor del tubo</translation>
    </message>
    <message>
        <source>Highest tube heat</source>
        <translation>Calor máximo del tubo</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>no informado</translation>
    </message>
    <message>
        <source>Tube heat at the end</source>
        <translation>Calor del tubo al final</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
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
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>mAs</source>
        <translation>mAs</translation>
    </message>
    <message>
        <source>No error was shown.</source>
        <translation>No se mostró ningún error.</translation>
    </message>
    <message>
        <source>not in the description file</source>
        <translation>no está en el archivo de descripciones</translation>
    </message>
    <message>
        <source>no description file</source>
        <translation>sin archivo de descripciones</translation>
    </message>
    <message>
        <source>not cleared</source>
        <translation>no eliminado</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrado</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>%1 more left out.</source>
        <translation>%1 más omitidos.</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>La línea</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Tramas escritas</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Bytes leídos</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Reintentos</translation>
    </message>
    <message>
        <source>Messages dropped unanswered</source>
        <translation>Mensajes descartados sin respuesta</translation>
    </message>
    <message>
        <source>Messages dropped unsent (port not open)</source>
        <translation>Mensajes descartados sin enviar (puerto no abierto)</translation>
    </message>
    <message>
        <source>Communication losses</source>
        <translation>Pérdidas de comunicación</translation>
    </message>
    <message>
        <source>None counted: the port never opened.</source>
        <translation>Ninguna contada: el puerto nunca se abrió.</translation>
    </message>
    <message>
        <source>None counted: the generator never answered.</source>
        <translation>Ninguna contada: el generador nunca respondió.</translation>
    </message>
    <message>
        <source>The generator answered throughout.</source>
        <translation>El generador respondió todo el tiempo.</translation>
    </message>
    <message>
        <source>not back</source>
        <translation>no volvió</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Noticed</source>
        <translation>Detectada</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traza</translation>
    </message>
    <message>
        <source>none written</source>
        <translation>ninguna escrita</translation>
    </message>
    <message>
        <source> (part %1, after %2)</source>
        <translation> (parte %1, después de %2)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>Error descriptions</source>
        <translation>Descripciones de errores</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Conformidad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the send queue was full. Exposures were not re-enabled by the console.</source>
        <translation>No se pudo enviar la habilitación de exposiciones: la cola de envío estaba llena. La consola no volvió a habilitar las exposiciones.</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the send queue was full when the enable was to go out (%1)</source>
        <translation>No rehabilitadas por la consola: la cola de envío estaba llena cuando debía salir la habilitación (%1)</translation>
    </message>
    <message>
        <source>Messages the full send queue refused</source>
        <translation>Mensajes rechazados por la cola de envío llena</translation>
    </message>
</context>
<context>
    <name>StartupSettings</name>
    <message>
        <source>-%1 (P and the port&apos;s digit, as -P2)</source>
        <translation>-%1 (P y el dígito del puerto, p. ej. -P2)</translation>
    </message>
    <message>
        <source>-%1 (S and the baud rate, as -S19200)</source>
        <translation>-%1 (S y la velocidad en baudios, p. ej. -S19200)</translation>
    </message>
    <message>
        <source>%1=%2 (not a number)</source>
        <translation>%1=%2 (no es un número)</translation>
    </message>
    <message>
        <source>Width=%1 (outside %2 to 32767)</source>
        <translation>Width=%1 (fuera de %2 a 32767)</translation>
    </message>
    <message>
        <source>Height missing beside Width</source>
        <translation>Falta Height junto a Width</translation>
    </message>
    <message>
        <source>Height=%1 (outside %2 to 32767)</source>
        <translation>Height=%1 (fuera de %2 a 32767)</translation>
    </message>
</context>
<context>
    <name>VisitRecord</name>
    <message>
        <source>No service report: %1.</source>
        <translation>Sin informe de servicio: %1.</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Informe de servicio: %1</translation>
    </message>
</context>
<context>
    <name>brontix-sim --help</name>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
Without --device it serves a new pseudo-terminal and prints its path first; start the console against it with MENDORA_COM1=&lt;path&gt; mendora -P1.
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Simula el generador de rayos X en una línea serie para la consola de servicio.
Sin --device sirve un pseudoterminal nuevo e imprime primero su ruta; inicie la consola contra él con MENDORA_COM1=&lt;ruta&gt; mendora -P1.
Después sigue el tráfico, una línea por trama: &quot;&gt;&gt; ST&quot; recibido, &quot;&lt;&lt; ST2&quot; enviado, &quot;!! ...&quot; una violación del protocolo por la consola.</translation>
    </message>
    <message>
        <source>Serve this serial device instead.</source>
        <translation>Servir en su lugar este dispositivo serie.</translation>
    </message>
    <message>
        <source>Baud rate of --device (default 19200).</source>
        <translation>Velocidad en baudios de --device (por defecto 19200).</translation>
    </message>
    <message>
        <source>Start already powered, in Normal Operation, without a power-up.</source>
        <translation>Arrancar ya encendido, en Normal Operation, sin encendido.</translation>
    </message>
    <message>
        <source>Power-up: silent this long before Initialization (default 2000).</source>
        <translation>Encendido: en silencio este tiempo antes de Initialization (por defecto 2000).</translation>
    </message>
    <message>
        <source>Power-up: Initialization this long before Normal Operation (default 3000).</source>
        <translation>Encendido: Initialization este tiempo antes de Normal Operation (por defecto 3000).</translation>
    </message>
    <message>
        <source>Answer this long after a command (default 5); above 350 the console retries.</source>
        <translation>Responder este tiempo después de un comando (por defecto 5); por encima de 350 la consola reintenta.</translation>
    </message>
    <message>
        <source>Raise a generator error this long after the start.</source>
        <translation>Provocar un error del generador este tiempo después del inicio.</translation>
    </message>
    <message>
        <source>The code of that error (default 20).</source>
        <translation>El código de ese error (por defecto 20).</translation>
    </message>
    <message>
        <source>Stop answering this long after the start.</source>
        <translation>Dejar de responder este tiempo después del inicio.</translation>
    </message>
    <message>
        <source>Answer again after this long silent (default: stay silent).</source>
        <translation>Volver a responder tras este tiempo en silencio (por defecto: seguir en silencio).</translation>
    </message>
    <message>
        <source>Leave out every n-th &quot;AK&quot;.</source>
        <translation>Omitir cada n-ésimo &quot;AK&quot;.</translation>
    </message>
    <message>
        <source>Send a burst of random bytes every ms.</source>
        <translation>Enviar una ráfaga de bytes aleatorios cada ms.</translation>
    </message>
    <message>
        <source>Bytes in each burst of garbage (default 16).</source>
        <translation>Bytes en cada ráfaga de basura (por defecto 16).</translation>
    </message>
    <message>
        <source>Seed of the garbage (default 1).</source>
        <translation>Semilla de la basura (por defecto 1).</translation>
    </message>
    <message>
        <source>A third tube is fitted.</source>
        <translation>Hay un tercer tubo instalado.</translation>
    </message>
    <message>
        <source>With --third-tube: the tube 2 counter reply carries tube 3 as well (&quot;TC1&quot; count - count).</source>
        <translation>Con --third-tube: la respuesta del contador del tubo 2 lleva también el tubo 3 (&quot;TC1&quot; cuenta - cuenta).</translation>
    </message>
    <message>
        <source>A generator without fluoroscopy.</source>
        <translation>Un generador sin fluoroscopia.</translation>
    </message>
    <message>
        <source>Auto calibration ends in Autocal error instead of Autocal OK.</source>
        <translation>La autocalibración termina en Autocal error en vez de Autocal OK.</translation>
    </message>
    <message>
        <source>A failed auto calibration asks &quot;CAR1&quot; whether to retry.</source>
        <translation>Una autocalibración fallida pregunta &quot;CAR1&quot; si se reintenta.</translation>
    </message>
    <message>
        <source>Auto calibration reports its result straight from the last exposure; a retry question then waits in Autocal error.</source>
        <translation>La autocalibración informa su resultado justo tras la última exposición; una pregunta de repetición espera entonces en Autocal error.</translation>
    </message>
    <message>
        <source>Faults of a field line to play now and then, as the fault campaign does: any of corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separated by commas, or all.</source>
        <translation>Fallos de una línea de campo que se reproducen de vez en cuando, como hace la campaña de fallos: cualquiera de corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separados por comas, o all.</translation>
    </message>
    <message>
        <source>With --faults: one strikes every ms (default 5000).</source>
        <translation>Con --faults: uno cada ms (5000 por defecto).</translation>
    </message>
    <message>
        <source>Software version reported on &quot;VR?&quot;.</source>
        <translation>Versión de software informada en &quot;VR?&quot;.</translation>
    </message>
    <message>
        <source>End reply lines with LF instead of ETX.</source>
        <translation>Terminar las líneas de respuesta con LF en vez de ETX.</translation>
    </message>
    <message>
        <source>Print the path only, no traffic.</source>
        <translation>Imprimir solo la ruta, sin tráfico.</translation>
    </message>
    <message>
        <source>Play the generator&apos;s side of a recorded trace back to the console and report where its frames differ; the simulator&apos;s own options do not apply.</source>
        <translation>Reproducir hacia la consola el lado del generador de una traza grabada e informar dónde difieren sus tramas; las opciones propias del simulador no se aplican.</translation>
    </message>
    <message>
        <source>With --replay: play this many times faster (0.1 to 100, default 1).</source>
        <translation>Con --replay: reproducir tantas veces más rápido (0.1 a 100, por defecto 1).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>El idioma de los textos: de, es, fr, it, pt_BR, o en para inglés (por defecto: el del escritorio).</translation>
    </message>
    <message>
        <source>The same as --device: the pseudo-terminal or serial device to serve.</source>
        <translation>Igual que --device: el pseudoterminal o dispositivo serie a servir.</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Imprimir este texto.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Imprimir la versión.</translation>
    </message>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
It serves the COM port named by --device and prints its name first: one end of a null-modem cable or of a pair of virtual COM ports, the console on the other end (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Simula el generador de rayos X en una línea serie para la consola de servicio.
Sirve el puerto COM indicado con --device e imprime primero su nombre: un extremo de un cable null-modem o de un par de puertos COM virtuales, la consola en el otro extremo (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
Después sigue el tráfico, una línea por trama: &quot;&gt;&gt; ST&quot; recibido, &quot;&lt;&lt; ST2&quot; enviado, &quot;!! ...&quot; una violación del protocolo por la consola.</translation>
    </message>
</context>
<context>
    <name>ctrMendoraConsole</name>
    <message>
        <source>Initializing Auto Calibration</source>
        <translation>Inicializando autocalibración</translation>
    </message>
    <message>
        <source>Exiting Auto Calibration</source>
        <translation>Saliendo de autocalibración</translation>
    </message>
    <message>
        <source>Entering Auto Calibration</source>
        <translation>Entrando en autocalibración</translation>
    </message>
    <message>
        <source>Aborting Auto Calibration</source>
        <translation>Abortando autocalibración</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autocalibración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Exiting Configuration</source>
        <translation>Saliendo de configuración</translation>
    </message>
    <message>
        <source>Entering Configuration</source>
        <translation>Entrando en configuración</translation>
    </message>
    <message>
        <source>Exiting Calibration</source>
        <translation>Saliendo de calibración</translation>
    </message>
    <message>
        <source>Entering Calibration</source>
        <translation>Entrando en calibración</translation>
    </message>
    <message>
        <source>Reading Exposure Counters</source>
        <translation>Leyendo contadores de exposiciones</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Closing ...</source>
        <translation>Cerrando ...</translation>
    </message>
    <message>
        <source>Communications ERROR</source>
        <translation>ERROR de comunicación</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generador</translation>
    </message>
    <message>
        <source>Powering Up</source>
        <translation>Encendiendo</translation>
    </message>
    <message>
        <source>Press Confirm to Start</source>
        <translation>Pulse Confirmar para iniciar</translation>
    </message>
    <message>
        <source>Or Dismiss to Exit</source>
        <translation>O Descartar para salir</translation>
    </message>
    <message>
        <source>No Answer from the Generator</source>
        <translation>Sin respuesta del generador</translation>
    </message>
    <message>
        <source>Press Prep and Expose</source>
        <translation>Pulse Prep y Expose</translation>
    </message>
    <message>
        <source>POWER UP THE GENERATOR</source>
        <translation>ENCIENDA EL GENERADOR</translation>
    </message>
    <message>
        <source>NOT OPEN</source>
        <translation>NO ABIERTO</translation>
    </message>
    <message>
        <source>Trying again ...</source>
        <translation>Reintentando ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>EXPOSURE ABORTED BY BACK-UP TIMER</source>
        <translation>EXPOSICIÓN ABORTADA POR EL BACK-UP TIMER</translation>
    </message>
    <message>
        <source>WRONG AEC SELECTION</source>
        <translation>SELECCIÓN AEC ERRÓNEA</translation>
    </message>
    <message>
        <source>WORKSTATION INTERLOCK</source>
        <translation>ENCLAVAMIENTO DE PUESTO</translation>
    </message>
    <message>
        <source>Read Exposure Counters</source>
        <translation>Leer contadores</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Calibración manual</translation>
    </message>
    <message>
        <source>RESET ERROR</source>
        <translation>REPONER ERROR</translation>
    </message>
    <message>
        <source>EXPOSURE COUNTERS</source>
        <translation>CONTADORES DE EXPOSICIONES</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 1?</source>
        <translation>¿Desea realmente poner a cero el contador de exposiciones RAD del tubo 1?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 2?</source>
        <translation>¿Desea realmente poner a cero el contador de exposiciones RAD del tubo 2?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 3?</source>
        <translation>¿Desea realmente poner a cero el contador de exposiciones RAD del tubo 3?</translation>
    </message>
    <message>
        <source>Do you really want to reset fluoro time exposure counter?</source>
        <translation>¿Desea realmente poner a cero el contador de tiempo de fluoroscopia?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reponer</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Error de protocolo</translation>
    </message>
    <message>
        <source>ATP Calibration Dip Switch Error</source>
        <translation>Error DIP switch calibración ATP</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Consola de servicio</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Contadores de exposiciones</translation>
    </message>
    <message>
        <source>%1 counter</source>
        <translation>Contador %1</translation>
    </message>
    <message>
        <source>Hold ten seconds to reset the %1 counter</source>
        <translation>Mantenga diez segundos para poner a cero el contador %1</translation>
    </message>
    <message>
        <source>TUBE 3 RAD</source>
        <translation>TUBO 3 RAD</translation>
    </message>
    <message>
        <source>Reset question</source>
        <translation>Pregunta de puesta a cero</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Generator Service Mode</source>
        <translation>Modo servicio generador</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versiones de software</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Error description</source>
        <translation>Descripción del error</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Actual Exposure Parameters</source>
        <translation>Parámetros de exposición reales</translation>
    </message>
    <message>
        <source>Actual %1</source>
        <translation>%1 real</translation>
    </message>
    <message>
        <source>Go to User Mode</source>
        <translation>Ir a modo usuario</translation>
    </message>
    <message>
        <source>Vexa Calibration</source>
        <translation>Calibración Vexa</translation>
    </message>
    <message>
        <source>VedurEzid Calibration</source>
        <translation>Calibración VedurEzid</translation>
    </message>
    <message>
        <source>Vexa calibration</source>
        <translation>Calibración Vexa</translation>
    </message>
    <message>
        <source>VedurEzid calibration</source>
        <translation>Calibración VedurEzid</translation>
    </message>
    <message>
        <source>Vexa Autotracking Analog Signals Calibration</source>
        <translation>Vexa autotracking: calibración de señales analógicas</translation>
    </message>
    <message>
        <source>ADC Readout</source>
        <translation>Lectura ADC</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>Punto %1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Sends the %1 point</source>
        <translation>Envía el punto %1</translation>
    </message>
    <message>
        <source>%1 ADC readout</source>
        <translation>Lectura ADC %1</translation>
    </message>
    <message>
        <source>REMOTE POSITIONER CONFIGURATION</source>
        <translation>CONFIGURACIÓN POSICIONADOR REMOTO</translation>
    </message>
    <message>
        <source>Point parameter</source>
        <translation>Parámetro del punto</translation>
    </message>
    <message>
        <source>Parameter up</source>
        <translation>Parámetro subir</translation>
    </message>
    <message>
        <source>Parameter down</source>
        <translation>Parámetro bajar</translation>
    </message>
    <message>
        <source>ADC Value</source>
        <translation>Valor ADC</translation>
    </message>
    <message>
        <source>ADC value</source>
        <translation>Valor ADC</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Next Point</source>
        <translation>Punto siguiente</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>%1 parameter</source>
        <translation>Parámetro %1</translation>
    </message>
    <message>
        <source>%1 ADC</source>
        <translation>ADC %1</translation>
    </message>
    <message>
        <source>Request calibration</source>
        <translation>Pedir calibración</translation>
    </message>
    <message>
        <source>SID up</source>
        <translation>SID subir</translation>
    </message>
    <message>
        <source>SID down</source>
        <translation>SID bajar</translation>
    </message>
    <message>
        <source>Store New SID</source>
        <translation>Guardar nuevo SID</translation>
    </message>
    <message>
        <source>Stored SID</source>
        <translation>SID guardado</translation>
    </message>
    <message>
        <source>Request stored SID</source>
        <translation>Pedir SID guardado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>PT%1 Parameter</source>
        <translation>PT%1 Parámetro</translation>
    </message>
    <message>
        <source>Please check comunication<byte value="xd"/>
between console and generator</source>
        <translation>Compruebe la comunicación<byte value="xd"/>
entre consola y generador</translation>
    </message>
    <message>
        <source>Please check calibration dip switch <byte value="xd"/>
and toggle with power off</source>
        <translation>Compruebe el DIP switch de calibración<byte value="xd"/>
y cámbielo con el equipo apagado</translation>
    </message>
    <message>
        <source>Leaves the current mode; in the idle state, ends the program</source>
        <translation>Sale del modo actual; en reposo, cierra el programa</translation>
    </message>
    <message>
        <source>SOFTWARE VERSIONS</source>
        <translation>VERSIONES DE SOFTWARE</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>Generador %1</translation>
    </message>
    <message>
        <source>Ceiling Suspension Longitudinal Position</source>
        <translation>Suspensión de techo posición longitudinal</translation>
    </message>
    <message>
        <source>Table Tray Position Calibration</source>
        <translation>Calibración posición bandeja de mesa</translation>
    </message>
    <message>
        <source>Table Tray Position</source>
        <translation>Posición bandeja de mesa</translation>
    </message>
    <message>
        <source>Tube Alfa Calibration</source>
        <translation>Calibración tubo alfa</translation>
    </message>
    <message>
        <source>Tube Alfa Angle</source>
        <translation>Ángulo tubo alfa</translation>
    </message>
    <message>
        <source>Tube Beta Calibration</source>
        <translation>Calibración tubo beta</translation>
    </message>
    <message>
        <source>Tube Beta Angle</source>
        <translation>Ángulo tubo beta</translation>
    </message>
    <message>
        <source>SID Calibration</source>
        <translation>Calibración SID</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>This parameter is too large for a calibration point: nothing was stored.</source>
        <translation>Este parámetro es demasiado grande para un punto de calibración: no se guardó nada.</translation>
    </message>
    <message>
        <source>Not an ADC reading (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>No es una lectura ADC (un número entero de 0 a 32767): no se guardó nada.</translation>
    </message>
    <message>
        <source>Not a SID (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>No es un SID (un número entero de 0 a 32767): no se guardó nada.</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrASelFocusOrParam</name>
    <message>
        <source>     Select focus for mA auto calibration</source>
        <translation>     Seleccione el foco para la autocalibración de mA</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>    Or extended memory location for auto calibration</source>
        <translation>    O posición de memoria extendida a autocalibrar</translation>
    </message>
    <message>
        <source>Extended memory location</source>
        <translation>Posición de memoria extendida</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Auto calibration selection</source>
        <translation>Selección de autocalibración</translation>
    </message>
    <message>
        <source>Auto calibration of the mA of the chosen focus</source>
        <translation>Autocalibración de los mA del foco elegido</translation>
    </message>
    <message>
        <source>Auto calibration of the extended memory location</source>
        <translation>Autocalibración de la posición de memoria extendida</translation>
    </message>
    <message>
        <source>Next extended memory location</source>
        <translation>Posición de memoria extendida siguiente</translation>
    </message>
    <message>
        <source>Previous extended memory location</source>
        <translation>Posición de memoria extendida anterior</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrAWarning</name>
    <message>
        <source>You are about to enter the autocalibration procedure. </source>
        <translation>Va a iniciar el procedimiento de autocalibración. </translation>
    </message>
    <message>
        <source>For mA auto calibration,  it initializes all the calibrated currents for the focus selected. </source>
        <translation>En la autocalibración de mA se reinician todas las corrientes calibradas del foco elegido. </translation>
    </message>
    <message>
        <source>For extended memory location auto calibration,  it initializes its value.</source>
        <translation>En una posición de memoria extendida se reinicia su valor.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Auto calibration warning</source>
        <translation>Aviso de autocalibración</translation>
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
        <translation>Compruebe el DIP switch de calibración<byte value="xd"/>
y cámbielo con el equipo apagado</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrSelWS</name>
    <message>
        <source>    Select a Workstation</source>
        <translation>    Seleccione un puesto de trabajo</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Puesto de trabajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Workstation selection</source>
        <translation>Selección del puesto de trabajo</translation>
    </message>
    <message>
        <source>Next workstation</source>
        <translation>Puesto de trabajo siguiente</translation>
    </message>
    <message>
        <source>Previous workstation</source>
        <translation>Puesto de trabajo anterior</translation>
    </message>
    <message>
        <source>Select a Workstation</source>
        <translation>Seleccione un puesto de trabajo</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Some settings of Mendora.ini were ignored.</source>
        <translation>Se ignoraron algunos ajustes de Mendora.ini.</translation>
    </message>
    <message>
        <source>Some switches of the command line were ignored.</source>
        <translation>Se ignoraron algunas opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Cannot open port COM%1</source>
        <translation>No se puede abrir el puerto COM%1</translation>
    </message>
    <message>
        <source>Not a valid baudrate: %1</source>
        <translation>Velocidad en baudios no válida: %1</translation>
    </message>
    <message>
        <source>Device: %1
Reason: %2</source>
        <translation>Dispositivo: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Cannot Open Port: %1</source>
        <translation>No se puede abrir el puerto: %1</translation>
    </message>
    <message>
        <source>Brontix Generator Service  Application</source>
        <translation>Brontix Generator Service  Aplicación</translation>
    </message>
</context>
<context>
    <name>frmSimulator</name>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Funcionamiento normal</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Exposición RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Exposición FL</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibración</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tubo demasiado caliente</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Confirmar/Descartar</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Error de autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generador</translation>
    </message>
    <message>
        <source>Generator state</source>
        <translation>Estado del generador</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Calor del tubo</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Exposures</source>
        <translation>Exposiciones</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Fluoroscopia</translation>
    </message>
    <message>
        <source>Fluoroscopy time</source>
        <translation>Tiempo de fluoroscopia</translation>
    </message>
    <message>
        <source>Errors and phases</source>
        <translation>Errores y fases</translation>
    </message>
    <message>
        <source>Code </source>
        <translation>Código </translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Raise Error</source>
        <translation>Provocar error</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>The phase that Go to Phase reports</source>
        <translation>La fase que informa &quot;Ir a la fase&quot;</translation>
    </message>
    <message>
        <source>Go to Phase</source>
        <translation>Ir a la fase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Silent: the generator stops answering</source>
        <translation>Silencio: el generador deja de responder</translation>
    </message>
    <message>
        <source>Protocol violations</source>
        <translation>Violaciones del protocolo</translation>
    </message>
    <message>
        <source>Show status polls</source>
        <translation>Mostrar consultas de estado</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Powering up: silent for a moment, then Initialization.</source>
        <translation>Encendiendo: en silencio un momento, luego inicialización.</translation>
    </message>
    <message>
        <source>Switched off: nothing answers on the line.</source>
        <translation>Apagado: nada responde en la línea.</translation>
    </message>
    <message>
        <source>Error %1 raised.</source>
        <translation>Error %1 provocado.</translation>
    </message>
    <message>
        <source>RAD exposure with the current technique.</source>
        <translation>Exposición RAD con la técnica actual.</translation>
    </message>
    <message>
        <source>No exposure: the generator must be idle in Normal Operation or Calibration, with exposures enabled by the console.</source>
        <translation>Sin exposición: el generador debe estar en reposo en funcionamiento normal o calibración, con exposiciones habilitadas por la consola.</translation>
    </message>
    <message>
        <source>Fluoroscopy for %1 s.</source>
        <translation>Fluoroscopia durante %1 s.</translation>
    </message>
    <message>
        <source>No fluoroscopy: the generator must be idle in Normal Operation, with exposures enabled by the console.</source>
        <translation>Sin fluoroscopia: el generador debe estar en reposo en funcionamiento normal, con exposiciones habilitadas por la consola.</translation>
    </message>
    <message>
        <source>Reported phase %1 %2.</source>
        <translation>Fase informada %1 %2.</translation>
    </message>
    <message>
        <source>Silent: the console should report a communications error after about 30 seconds.</source>
        <translation>Silencio: la consola debería informar un error de comunicación tras unos 30 segundos.</translation>
    </message>
    <message>
        <source>Answering again.</source>
        <translation>Responde de nuevo.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Powered, not answering yet</source>
        <translation>Encendido, aún no responde</translation>
    </message>
    <message>
        <source>Phase %1 %2</source>
        <translation>Fase %1 %2</translation>
    </message>
    <message>
        <source> (silent)</source>
        <translation> (en silencio)</translation>
    </message>
    <message>
        <source>Tube heat %1 %</source>
        <translation>Calor del tubo %1 %</translation>
    </message>
    <message>
        <source>No protocol violation by the console.</source>
        <translation>Ninguna violación del protocolo por la consola.</translation>
    </message>
    <message>
        <source>Protocol violations by the console: %1; last: %2 in phase %3 (%4)</source>
        <translation>Violaciones del protocolo por la consola: %1; última: %2 en la fase %3 (%4)</translation>
    </message>
    <message>
        <source>Generator Simulator</source>
        <translation>Simulador de generador</translation>
    </message>
    <message>
        <source>Error %1 raised: %2.</source>
        <translation>Error %1 provocado: %2.</translation>
    </message>
    <message>
        <source>Powered up: the generator is in Normal Operation.</source>
        <translation>Encendido: el generador está en funcionamiento normal.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>

Mendora starts with its default settings and keeps no files. Remove what is in the way, or name a folder with MENDORA_HOME, and start Mendora again.</source>
        <translation>

Mendora arranca con sus ajustes por defecto y no guarda archivos. Quite lo que estorba, o indique una carpeta con MENDORA_HOME, y vuelva a iniciar Mendora.</translation>
    </message>
    <message>
        <source>The folder for Mendora&apos;s files cannot be used.</source>
        <translation>No se puede usar la carpeta de los archivos de Mendora.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>mendora: no display was found; the console needs one for its window.
Start it in a desktop session, or without a screen as
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(the console against its built-in generator simulator). --help, --version, --paths
and --list-ports need no display.
</source>
        <translation>mendora: no se encontró ninguna pantalla; la consola necesita una para su ventana.
Inícielo en una sesión de escritorio, o sin pantalla con
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(la consola con su simulador de generador integrado). --help, --version, --paths
y --list-ports no necesitan pantalla.
</translation>
    </message>
    <message>
        <source>Check the generator before it is used.</source>
        <translation>Compruebe el generador antes de usarlo.</translation>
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
        <translation>Uso: mendora [-P&lt;dígito&gt;] [-S&lt;baudios&gt;] [-FitToScreen] [-ResetCounters] [-VEXA]
             [-Simulate] [-replay TRAZA] [-logFile] [-swsync]
     mendora --help | --version | --paths | --list-ports

La consola de servicio de un generador de rayos X en una línea serie.

Opciones cortas (cada una tras un &quot;-&quot;; distingue mayúsculas y minúsculas; con un
&quot;-&quot; en la línea de comandos no se lee Mendora.ini):
  -P&lt;dígito&gt;      número de puerto serie 1 a 6 (por defecto 1)
  -S&lt;baudios&gt;     velocidad, 9600 o 19200 baudios (por defecto 19200)
  -FitToScreen    ocupar toda la pantalla
  -ResetCounters  ofrecer la puesta a cero de los contadores de exposiciones
  -VEXA           ofrecer la calibración del autotracking
  -Simulate       hablar con un simulador de generador dentro del programa, no con
                  un puerto serie
  -replay TRAZA   con -Simulate: en su lugar, el lado del generador de una traza
                  grabada
  -logFile        escribir el tráfico en log.txt en la carpeta del programa
  -swsync         ofrecer el botón Expose del panel para exposiciones sincronizadas
                  por software

Opciones (solo como argumentos completos, respondidas sin iniciar la consola):
  --help          imprimir este texto
  --version       imprimir la versión
  --paths         imprimir la carpeta del programa y sus archivos, creando la carpeta si
                  aún no existe; estado de salida 1 si no se puede crear
  --list-ports    imprimir los puertos serie de este sistema y el dispositivo de cada
                  número de puerto

Idioma (también como argumento completo):
  --language CODE el idioma de los textos: de, es, fr, it, pt_BR, o en para inglés
                  (por defecto: LANGUAGE en [CONFIG] de Mendora.ini, si no, el del
                  escritorio)

Entorno:
  MENDORA_HOME    la carpeta del programa
  MENDORA_COM&lt;n&gt;  el dispositivo del puerto número n (MENDORA_COM1=/dev/ttyUSB0)

La carpeta del programa es MENDORA_HOME si está definida; si no, la propia carpeta
del programa si contiene Mendora.ini; si no, la carpeta de datos del usuario
(~/.local/share/Mendora), creada en el primer inicio. Contiene Mendora.ini
(ajustes de inicio, [CONFIG] y [PORTS]), temp.ini (opciones del generador),
error_info.txt (descripciones de errores) y log.txt (registro del tráfico).
Sin MENDORA_COM&lt;n&gt;, el dispositivo del puerto n es la clave COM&lt;n&gt; de [PORTS] en
Mendora.ini, si no, /dev/ttyS&lt;n-1&gt;.

Junto a él: brontix-sim, el simulador de generador en un pseudoterminal, y
mendora-report, que vuelve a escribir el informe de servicio de una visita a partir de su
traza. [REPORT] en Mendora.ini da la empresa, el técnico, el cliente, el hospital, la
sala y la orden de trabajo del informe.

Véase mendora(1).
</translation>
    </message>
    <message>
        <source>Try mendora --help.
</source>
        <translation>Véase mendora --help.
</translation>
    </message>
</context>
<context>
    <name>mendora-report --help</name>
    <message>
        <source>Rebuilds the service report of a visit (HTML and PDF) from its trace. Who made the visit and where come from the trace ([REPORT] of Mendora.ini at the visit); the options below fill or replace them.</source>
        <translation>Reconstruye el informe de servicio de una visita (HTML y PDF) a partir de su traza. Quién hizo la visita y dónde viene de la traza ([REPORT] de Mendora.ini en la visita); las opciones de abajo lo completan o lo reemplazan.</translation>
    </message>
    <message>
        <source>The trace file.</source>
        <translation>El archivo de traza.</translation>
    </message>
    <message>
        <source>Write the report into this folder (default: the current folder).</source>
        <translation>Escribir el informe en esta carpeta (por defecto: la carpeta actual).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>El idioma de los textos: de, es, fr, it, pt_BR, o en para inglés (por defecto: el del escritorio).</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Imprimir este texto.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Imprimir la versión.</translation>
    </message>
    <message>
        <source>The service company.</source>
        <translation>La empresa de servicio.</translation>
    </message>
    <message>
        <source>The technician.</source>
        <translation>El técnico.</translation>
    </message>
    <message>
        <source>The customer who signs the report.</source>
        <translation>El cliente que firma el informe.</translation>
    </message>
    <message>
        <source>The hospital or site.</source>
        <translation>El hospital o el sitio.</translation>
    </message>
    <message>
        <source>The room of the equipment.</source>
        <translation>La sala del equipo.</translation>
    </message>
    <message>
        <source>The work order number.</source>
        <translation>El número de la orden de trabajo.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
</context>
<context>
    <name>permissionHint</name>
    <message>
        <source>The user running Mendora must be allowed to use %1.</source>
        <translation>El usuario que ejecuta Mendora debe tener permiso para usar %1.</translation>
    </message>
    <message>
        <source>The user running Mendora%1 is not allowed to use %2.</source>
        <translation>El usuario que ejecuta Mendora%1 no tiene permiso para usar %2.</translation>
    </message>
    <message>
        <source> Serial devices usually belong to the group &quot;dialout&quot;: add the user to it with
    sudo usermod -aG dialout $USER
then log out and log in again.</source>
        <translation> Los dispositivos serie suelen pertenecer al grupo &quot;dialout&quot;: añada el usuario con
    sudo usermod -aG dialout $USER
y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which may not use it either: a udev rule must give it to a group such as &quot;dialout&quot;.</source>
        <translation> Pertenece al grupo &quot;%1&quot;, que tampoco puede usarlo: una regla udev debe asignarlo a un grupo como &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which the user is in already: something else keeps the device from the user.</source>
        <translation> Pertenece al grupo &quot;%1&quot;, en el que el usuario ya está: otra cosa le impide usar el dispositivo.</translation>
    </message>
    <message>
        <source> The user is in the group &quot;%1&quot; already, but this session started before: log out and log in again.</source>
        <translation> El usuario ya está en el grupo &quot;%1&quot;, pero esta sesión empezó antes: cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;: add the user to it with
    sudo usermod -aG %1 $USER
then log out and log in again.</source>
        <translation> Pertenece al grupo &quot;%1&quot;: añada el usuario con
    sudo usermod -aG %1 $USER
y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
</context>
<context>
    <name>portOpenHint</name>
    <message>
        <source>Another program holds %1: Windows lets one program at a time use a COM port. Close it (a terminal program, a second Mendora, a modem or synchronisation tool) and open the port again.</source>
        <translation>Otro programa ocupa %1: Windows deja usar un puerto COM a un solo programa a la vez. Ciérrelo (un programa de terminal, un segundo Mendora, una herramienta de módem o de sincronización) y vuelva a abrir el puerto.</translation>
    </message>
    <message>
        <source>This PC has no %1; its COM ports: %2. &quot;mendora --list-ports&quot; says which adapter each is (the Device Manager lists them under &quot;Ports (COM &amp; LPT)&quot;); name the adapter&apos;s port for the port number in Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</source>
        <translation>Este PC no tiene %1; sus puertos COM: %2. &quot;mendora --list-ports&quot; indica qué adaptador es cada uno (el Administrador de dispositivos los muestra en &quot;Puertos (COM y LPT)&quot;); indique el puerto del adaptador para el número de puerto en Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
</TS>
