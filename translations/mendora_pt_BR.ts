<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>GeneratorPanel</name>
    <message>
        <source>Generator panel</source>
        <translation>Painel do gerador</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Gen. Over.</source>
        <translation>Sobrec. ger.</translation>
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
        <translation>Superaquec.</translation>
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
        <translation>%1 descer</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>KVP tracking</source>
        <translation>Rastreamento kVp</translation>
    </message>
    <message>
        <source>Calibration value</source>
        <translation>Valor de calibração</translation>
    </message>
    <message>
        <source>Fluoro</source>
        <translation>Fluoro</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Comm</source>
        <translation>Com.</translation>
    </message>
    <message>
        <source> Main Menu </source>
        <translation> Menu principal </translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source> Service Menu  </source>
        <translation> Menu serviço  </translation>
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
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Toggles the focal spot</source>
        <translation>Alterna o foco</translation>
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
        <translation>Contador a ler</translation>
    </message>
    <message>
        <source>The counter that Read asks for</source>
        <translation>O contador que Ler pede</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Reads the chosen counter</source>
        <translation>Lê o contador escolhido</translation>
    </message>
    <message>
        <source>Exposure counter</source>
        <translation>Contador de exposições</translation>
    </message>
    <message>
        <source>Dosemeter (mGycm2)</source>
        <translation>Dosímetro (mGycm2)</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Resets the dosemeter</source>
        <translation>Zera o dosímetro</translation>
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
        <translation>Esq.</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>Film Screen</source>
        <translation>Filme-tela</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Photomultiplier</source>
        <translation>Fotomultiplicadora</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próx.</translation>
    </message>
    <message>
        <source>Next pulse rate</source>
        <translation>Próxima taxa de pulsos</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínua</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy time</source>
        <translation>Zera o tempo de fluoroscopia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>KVP Tracking</source>
        <translation>Rastreio kVp</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Magnificação</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Toggles the automatic brightness system</source>
        <translation>Alterna o controle automático de brilho</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Toggles high dose</source>
        <translation>Alterna a dose alta</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Resets the fluoroscopy alarm</source>
        <translation>Rearma o alarme de fluoroscopia</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Positioner Interlock</source>
        <translation>Intertrav. posic.</translation>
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
        <translation>Rastreio kV</translation>
    </message>
    <message>
        <source>Enters or leaves configuration</source>
        <translation>Entra na configuração ou sai dela</translation>
    </message>
    <message>
        <source>Default Configuration</source>
        <translation>Configuração padrão</translation>
    </message>
    <message>
        <source>Starts a focus change</source>
        <translation>Inicia uma troca de foco</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Confirms the focus change</source>
        <translation>Confirma a troca de foco</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Dismisses the focus change</source>
        <translation>Descarta a troca de foco</translation>
    </message>
    <message>
        <source>Starts the auto calibration</source>
        <translation>Inicia a autocalibração</translation>
    </message>
    <message>
        <source>Ends the auto calibration</source>
        <translation>Encerra a autocalibração</translation>
    </message>
    <message>
        <source>AutoCalibration</source>
        <translation>Autocalib.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Valor de calibração</translation>
    </message>
    <message>
        <source>Reads the calibration value</source>
        <translation>Lê o valor de calibração</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Stores the calibration value</source>
        <translation>Grava o valor de calibração</translation>
    </message>
    <message>
        <source>Counter to reset</source>
        <translation>Contador a zerar</translation>
    </message>
    <message>
        <source>The counter that Reset resets</source>
        <translation>O contador que Zerar zera</translation>
    </message>
    <message>
        <source>Resets the chosen counter</source>
        <translation>Zera o contador escolhido</translation>
    </message>
    <message>
        <source>Opens or closes the serial port</source>
        <translation>Abre ou fecha a porta serial</translation>
    </message>
    <message>
        <source>Debug Window</source>
        <translation>Janela debug</translation>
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
        <translation>Calor do tubo</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Modo de trabalho</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Minimizes or restores the panel</source>
        <translation>Minimiza ou restaura o painel</translation>
    </message>
    <message>
        <source>Debug window</source>
        <translation>Janela debug</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfego</translation>
    </message>
    <message>
        <source>Slider maxima</source>
        <translation>Máximos do controle deslizante</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGAR</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGAR</translation>
    </message>
    <message>
        <source>ERROR %1</source>
        <translation>ERRO %1</translation>
    </message>
    <message>
        <source>Reset Error</source>
        <translation>Rearmar erro</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Operação normal</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Exposição RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Exposição FL</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibração</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tubo muito quente</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Confirmar/Descartar</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Erro de autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>LARGE</source>
        <translation>GROSSO</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>FINO</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Taxa baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits dados</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits parada</translation>
    </message>
    <message>
        <source>Door open warning</source>
        <translation>Aviso de porta aberta</translation>
    </message>
    <message>
        <source>Generator overload warning</source>
        <translation>Aviso de sobrecarga do gerador</translation>
    </message>
    <message>
        <source>Tube overload warning</source>
        <translation>Aviso de sobrecarga do tubo</translation>
    </message>
    <message>
        <source>Rotor warning</source>
        <translation>Aviso de rotor</translation>
    </message>
    <message>
        <source>Overheat warning</source>
        <translation>Aviso de superaquecimento</translation>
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
        <translation>Reproduzindo o lado do gerador de %1 (%2 quadros do console a comparar).</translation>
    </message>
    <message>
        <source>%1 s  the technician: %2</source>
        <translation>%1 s  o técnico: %2</translation>
    </message>
    <message>
        <source>The trace is played: no difference.</source>
        <translation>Trace reproduzido: nenhuma diferença.</translation>
    </message>
    <message>
        <source>The trace is played: %1 difference(s).</source>
        <translation>Trace reproduzido: %1 diferença(s).</translation>
    </message>
    <message>
        <source>Trace Replay</source>
        <translation>Reprodução de trace</translation>
    </message>
    <message>
        <source>%1 s  after the end of the trace, which ends without the program&apos;s closing line: the console&apos;s frames from here are not compared</source>
        <translation>%1 s  depois do fim do trace, que termina sem a linha de encerramento do programa: os quadros do console daqui em diante não são comparados</translation>
    </message>
    <message>
        <source>Frames after the end of the trace: %1.</source>
        <translation>Quadros depois do fim do trace: %1.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Tube 1 RAD (exposures)</source>
        <translation>Tubo 1 RAD (exposições)</translation>
    </message>
    <message>
        <source>Tube 2 RAD (exposures)</source>
        <translation>Tubo 2 RAD (exposições)</translation>
    </message>
    <message>
        <source>Fluoroscopy time (s)</source>
        <translation>Tempo de fluoroscopia (s)</translation>
    </message>
    <message>
        <source>Tube 3 RAD (exposures)</source>
        <translation>Tubo 3 RAD (exposições)</translation>
    </message>
    <message>
        <source>Counter %1</source>
        <translation>Contador %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 não pôde ser aberta: %2</translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 desapareceu</translation>
    </message>
    <message>
        <source>The serial device went away</source>
        <translation>O dispositivo serial desapareceu</translation>
    </message>
    <message>
        <source>%1 back and opened again</source>
        <translation>%1 voltou e foi reaberta</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 aberta</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 fechada</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>The generator stopped answering</source>
        <translation>O gerador parou de responder</translation>
    </message>
    <message>
        <source>%1 trace events could not be written in time</source>
        <translation>%1 eventos do trace não puderam ser gravados a tempo</translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation>Descartada</translation>
    </message>
    <message>
        <source>Stopped by the console</source>
        <translation>Interrompida pelo console</translation>
    </message>
    <message>
        <source>Workstation %1: </source>
        <translation>Estação %1: </translation>
    </message>
    <message>
        <source>Workstation ?: </source>
        <translation>Estação ?: </translation>
    </message>
    <message>
        <source>interlock</source>
        <translation>intertravamento</translation>
    </message>
    <message>
        <source>fail-safe</source>
        <translation>fail-safe</translation>
    </message>
    <message>
        <source>detector sync</source>
        <translation>sincronismo do detector</translation>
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
        <translation>rastreamento kV</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Fluoroscopia</translation>
    </message>
    <message>
        <source>none (RAD)</source>
        <translation>não (RAD)</translation>
    </message>
    <message>
        <source>fitted (RF)</source>
        <translation>instalada (RF)</translation>
    </message>
    <message>
        <source>Workstation interlock</source>
        <translation>Intertravamento da estação</translation>
    </message>
    <message>
        <source>tube</source>
        <translation>tubo</translation>
    </message>
    <message>
        <source>working mode</source>
        <translation>modo de trabalho</translation>
    </message>
    <message>
        <source>AEC ion chamber</source>
        <translation>Câmara de ionização AEC</translation>
    </message>
    <message>
        <source>Left before the end</source>
        <translation>Abandonada antes do fim</translation>
    </message>
    <message>
        <source>Left without storing a value</source>
        <translation>Abandonada sem gravar nenhum valor</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Erro de autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Ended by a restart of the generator</source>
        <translation>Encerrada por um reinício do gerador</translation>
    </message>
    <message>
        <source>The generator was never reached: the port did not open (%1). Exposures were not re-enabled by the console.</source>
        <translation>O gerador nunca foi alcançado: a porta não abriu (%1). O console não reabilitou as exposições.</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the port was not open. Exposures were not re-enabled by the console.</source>
        <translation>A habilitação das exposições não pôde ser enviada: a porta não estava aberta. O console não reabilitou as exposições.</translation>
    </message>
    <message>
        <source>The generator did not acknowledge the exposure enable: check that it allows exposures.</source>
        <translation>O gerador não confirmou a habilitação das exposições: verifique se ele as permite.</translation>
    </message>
    <message>
        <source>The console&apos;s last word to the generator disabled exposures: they were not re-enabled.</source>
        <translation>A última palavra do console ao gerador desabilitou as exposições: elas não foram reabilitadas.</translation>
    </message>
    <message>
        <source>Simulated generator — not a service record</source>
        <translation>Gerador simulado — não é um registro de serviço</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>não informado</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Relatório de serviço</translation>
    </message>
    <message>
        <source>work order %1</source>
        <translation>ordem de serviço %1</translation>
    </message>
    <message>
        <source>Generator service visit, recorded by %1.</source>
        <translation>Visita de serviço ao gerador, registrada por %1.</translation>
    </message>
    <message>
        <source>the service console</source>
        <translation>o console de serviço</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
    <message>
        <source>Service company</source>
        <translation>Empresa de serviço</translation>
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
        <translation>Ordem de serviço</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>não registrado</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Times below</source>
        <translation>Horários abaixo</translation>
    </message>
    <message>
        <source>local time of the console, %1</source>
        <translation>hora local do console, %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The port never opened (%1): the generator was never reached.</source>
        <translation>A porta nunca abriu (%1): o gerador nunca foi alcançado.</translation>
    </message>
    <message>
        <source>no reason recorded</source>
        <translation>nenhum motivo registrado</translation>
    </message>
    <message>
        <source>The port opened, but the generator never answered.</source>
        <translation>A porta abriu, mas o gerador nunca respondeu.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Re-enabled by the console at %1</source>
        <translation>Reabilitadas pelo console às %1</translation>
    </message>
    <message>
        <source>Neither disabled nor enabled by the console</source>
        <translation>Nem desabilitadas nem habilitadas pelo console</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the port was not open when the enable was to go out (%1)</source>
        <translation>Não reabilitadas pelo console: a porta não estava aberta quando a habilitação devia sair (%1)</translation>
    </message>
    <message>
        <source>Re-enable sent, but never acknowledged by the generator (given up at %1)</source>
        <translation>Habilitação enviada, mas nunca confirmada pelo gerador (abandonada às %1)</translation>
    </message>
    <message>
        <source>Left disabled by the console (its last word on them, at %1)</source>
        <translation>Deixadas desabilitadas pelo console (sua última palavra sobre elas, às %1)</translation>
    </message>
    <message>
        <source>Generator reached</source>
        <translation>Gerador alcançado</translation>
    </message>
    <message>
        <source>Exposures at the end</source>
        <translation>Exposições no fim</translation>
    </message>
    <message>
        <source>Errors found</source>
        <translation>Erros encontrados</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>The program closed normally</source>
        <translation>O programa foi encerrado normalmente</translation>
    </message>
    <message>
        <source>The trace ends without the program&apos;s closing line (the program was killed or crashed)</source>
        <translation>O trace termina sem a linha de encerramento do programa (o programa foi encerrado à força ou travou)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipamento</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Gerador</translation>
    </message>
    <message>
        <source>on the serial port below</source>
        <translation>na porta serial abaixo</translation>
    </message>
    <message>
        <source>Generator software</source>
        <translation>Software do gerador</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>não lido</translation>
    </message>
    <message>
        <source>Tubes seen</source>
        <translation>Tubos vistos</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>nenhum informado</translation>
    </message>
    <message>
        <source>Workstations used</source>
        <translation>Estações usadas</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>nenhuma escolhida</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Console de serviço</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>The generator&apos;s configuration was not opened.</source>
        <translation>A configuração do gerador não foi aberta.</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inalterado</translation>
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
        <translation>Depois</translation>
    </message>
    <message>
        <source>Seen at</source>
        <translation>Visto às</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>No calibration was entered.</source>
        <translation>Nenhuma calibração foi iniciada.</translation>
    </message>
    <message>
        <source>Still open when the trace ends</source>
        <translation>Ainda aberta no fim do trace</translation>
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
        <translation>Estação</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Values stored</source>
        <translation>Valores gravados</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Contadores de exposições</translation>
    </message>
    <message>
        <source>No exposure counter was read.</source>
        <translation>Nenhum contador de exposições foi lido.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>First read</source>
        <translation>Primeira leitura</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Última leitura</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Leituras</translation>
    </message>
    <message>
        <source>not read before</source>
        <translation>não lido antes</translation>
    </message>
    <message>
        <source>not read after</source>
        <translation>não lido depois</translation>
    </message>
    <message>
        <source>Counter resets</source>
        <translation>Zeragens de contadores</translation>
    </message>
    <message>
        <source>Reset at</source>
        <translation>Zerado às</translation>
    </message>
    <message>
        <source>Exposures and tube heat</source>
        <translation>Exposições e calor do tubo</translation>
    </message>
    <message>
        <source>Highest tube heat</source>
        <translation>Maior calor do tubo</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>não informado</translation>
    </message>
    <message>
        <source>Tube heat at the end</source>
        <translation>Calor do tubo no fim</translation>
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
        <translation>Exposição</translation>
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
        <translation>Nenhum erro foi mostrado.</translation>
    </message>
    <message>
        <source>not in the description file</source>
        <translation>não consta do arquivo de descrições</translation>
    </message>
    <message>
        <source>no description file</source>
        <translation>sem arquivo de descrições</translation>
    </message>
    <message>
        <source>not cleared</source>
        <translation>não eliminado</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>%1 more left out.</source>
        <translation>mais %1 omitidos.</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>A linha</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Quadros gravados</translation>
    </message>
    <message>
        <source>Bytes read</source>
        <translation>Bytes lidos</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>Messages dropped unanswered</source>
        <translation>Mensagens descartadas sem resposta</translation>
    </message>
    <message>
        <source>Messages dropped unsent (port not open)</source>
        <translation>Mensagens descartadas sem envio (porta não aberta)</translation>
    </message>
    <message>
        <source>Communication losses</source>
        <translation>Perdas de comunicação</translation>
    </message>
    <message>
        <source>None counted: the port never opened.</source>
        <translation>Nenhuma contada: a porta nunca abriu.</translation>
    </message>
    <message>
        <source>None counted: the generator never answered.</source>
        <translation>Nenhuma contada: o gerador nunca respondeu.</translation>
    </message>
    <message>
        <source>The generator answered throughout.</source>
        <translation>O gerador respondeu o tempo todo.</translation>
    </message>
    <message>
        <source>not back</source>
        <translation>não voltou</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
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
        <translation>Volta</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>none written</source>
        <translation>nenhum gravado</translation>
    </message>
    <message>
        <source> (part %1, after %2)</source>
        <translation> (parte %1, depois de %2)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>não disponível</translation>
    </message>
    <message>
        <source>Error descriptions</source>
        <translation>Descrições de erros</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (não encontrado)</translation>
    </message>
    <message>
        <source>Sign-off</source>
        <translation>Aceite</translation>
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
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The exposure enable could not be sent: the send queue was full. Exposures were not re-enabled by the console.</source>
        <translation>A habilitação das exposições não pôde ser enviada: a fila de envio estava cheia. O console não reabilitou as exposições.</translation>
    </message>
    <message>
        <source>Not re-enabled by the console: the send queue was full when the enable was to go out (%1)</source>
        <translation>Não reabilitadas pelo console: a fila de envio estava cheia quando a habilitação devia sair (%1)</translation>
    </message>
    <message>
        <source>Messages the full send queue refused</source>
        <translation>Mensagens recusadas pela fila de envio cheia</translation>
    </message>
</context>
<context>
    <name>StartupSettings</name>
    <message>
        <source>-%1 (P and the port&apos;s digit, as -P2)</source>
        <translation>-%1 (P e o dígito da porta, ex.: -P2)</translation>
    </message>
    <message>
        <source>-%1 (S and the baud rate, as -S19200)</source>
        <translation>-%1 (S e a taxa de baud, ex.: -S19200)</translation>
    </message>
    <message>
        <source>%1=%2 (not a number)</source>
        <translation>%1=%2 (não é um número)</translation>
    </message>
    <message>
        <source>Width=%1 (outside %2 to 32767)</source>
        <translation>Width=%1 (fora de %2 a 32767)</translation>
    </message>
    <message>
        <source>Height missing beside Width</source>
        <translation>Falta Height junto com Width</translation>
    </message>
    <message>
        <source>Height=%1 (outside %2 to 32767)</source>
        <translation>Height=%1 (fora de %2 a 32767)</translation>
    </message>
</context>
<context>
    <name>VisitRecord</name>
    <message>
        <source>No service report: %1.</source>
        <translation>Sem relatório de serviço: %1.</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Relatório de serviço: %1</translation>
    </message>
</context>
<context>
    <name>brontix-sim --help</name>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
Without --device it serves a new pseudo-terminal and prints its path first; start the console against it with MENDORA_COM1=&lt;path&gt; mendora -P1.
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Simula o gerador de raios X em uma linha serial para o console de serviço.
Sem --device ele atende um novo pseudoterminal e imprime primeiro o caminho dele; inicie o console nele com MENDORA_COM1=&lt;caminho&gt; mendora -P1.
Em seguida vem o tráfego, uma linha por quadro: &quot;&gt;&gt; ST&quot; recebido, &quot;&lt;&lt; ST2&quot; enviado, &quot;!! ...&quot; uma violação do protocolo pelo console.</translation>
    </message>
    <message>
        <source>Serve this serial device instead.</source>
        <translation>Atender este dispositivo serial em vez disso.</translation>
    </message>
    <message>
        <source>Baud rate of --device (default 19200).</source>
        <translation>Taxa de baud de --device (padrão 19200).</translation>
    </message>
    <message>
        <source>Start already powered, in Normal Operation, without a power-up.</source>
        <translation>Iniciar já ligado, em Normal Operation, sem a partida.</translation>
    </message>
    <message>
        <source>Power-up: silent this long before Initialization (default 2000).</source>
        <translation>Partida: em silêncio por este tempo antes de Initialization (padrão 2000).</translation>
    </message>
    <message>
        <source>Power-up: Initialization this long before Normal Operation (default 3000).</source>
        <translation>Partida: Initialization por este tempo antes de Normal Operation (padrão 3000).</translation>
    </message>
    <message>
        <source>Answer this long after a command (default 5); above 350 the console retries.</source>
        <translation>Responder este tempo após um comando (padrão 5); acima de 350 o console repete.</translation>
    </message>
    <message>
        <source>Raise a generator error this long after the start.</source>
        <translation>Gerar um erro do gerador este tempo após o início.</translation>
    </message>
    <message>
        <source>The code of that error (default 20).</source>
        <translation>O código desse erro (padrão 20).</translation>
    </message>
    <message>
        <source>Stop answering this long after the start.</source>
        <translation>Parar de responder este tempo após o início.</translation>
    </message>
    <message>
        <source>Answer again after this long silent (default: stay silent).</source>
        <translation>Voltar a responder após este tempo em silêncio (padrão: continuar em silêncio).</translation>
    </message>
    <message>
        <source>Leave out every n-th &quot;AK&quot;.</source>
        <translation>Omitir cada n-ésimo &quot;AK&quot;.</translation>
    </message>
    <message>
        <source>Send a burst of random bytes every ms.</source>
        <translation>Enviar uma rajada de bytes aleatórios a cada ms.</translation>
    </message>
    <message>
        <source>Bytes in each burst of garbage (default 16).</source>
        <translation>Bytes em cada rajada de lixo (padrão 16).</translation>
    </message>
    <message>
        <source>Seed of the garbage (default 1).</source>
        <translation>Semente do lixo (padrão 1).</translation>
    </message>
    <message>
        <source>A third tube is fitted.</source>
        <translation>Há um terceiro tubo instalado.</translation>
    </message>
    <message>
        <source>With --third-tube: the tube 2 counter reply carries tube 3 as well (&quot;TC1&quot; count - count).</source>
        <translation>Com --third-tube: a resposta do contador do tubo 2 traz também o tubo 3 (&quot;TC1&quot; contagem - contagem).</translation>
    </message>
    <message>
        <source>A generator without fluoroscopy.</source>
        <translation>Um gerador sem fluoroscopia.</translation>
    </message>
    <message>
        <source>Auto calibration ends in Autocal error instead of Autocal OK.</source>
        <translation>A autocalibração termina em Autocal error em vez de Autocal OK.</translation>
    </message>
    <message>
        <source>A failed auto calibration asks &quot;CAR1&quot; whether to retry.</source>
        <translation>Uma autocalibração com falha pergunta &quot;CAR1&quot; se deve repetir.</translation>
    </message>
    <message>
        <source>Auto calibration reports its result straight from the last exposure; a retry question then waits in Autocal error.</source>
        <translation>A autocalibração informa o resultado logo após a última exposição; uma pergunta de repetição então aguarda em Autocal error.</translation>
    </message>
    <message>
        <source>Faults of a field line to play now and then, as the fault campaign does: any of corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separated by commas, or all.</source>
        <translation>Falhas de uma linha de campo a tocar de vez em quando, como faz a campanha de falhas: qualquer uma de corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, separadas por vírgulas, ou all.</translation>
    </message>
    <message>
        <source>With --faults: one strikes every ms (default 5000).</source>
        <translation>Com --faults: uma a cada ms (padrão 5000).</translation>
    </message>
    <message>
        <source>Software version reported on &quot;VR?&quot;.</source>
        <translation>Versão de software informada em &quot;VR?&quot;.</translation>
    </message>
    <message>
        <source>End reply lines with LF instead of ETX.</source>
        <translation>Terminar as linhas de resposta com LF em vez de ETX.</translation>
    </message>
    <message>
        <source>Print the path only, no traffic.</source>
        <translation>Imprimir só o caminho, sem tráfego.</translation>
    </message>
    <message>
        <source>Play the generator&apos;s side of a recorded trace back to the console and report where its frames differ; the simulator&apos;s own options do not apply.</source>
        <translation>Reproduzir para o console o lado do gerador de um trace gravado e informar onde os quadros dele diferem; as opções próprias do simulador não se aplicam.</translation>
    </message>
    <message>
        <source>With --replay: play this many times faster (0.1 to 100, default 1).</source>
        <translation>Com --replay: reproduzir tantas vezes mais rápido (0.1 a 100, padrão 1).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>O idioma dos textos: de, es, fr, it, pt_BR, ou en para inglês (padrão: o da área de trabalho).</translation>
    </message>
    <message>
        <source>The same as --device: the pseudo-terminal or serial device to serve.</source>
        <translation>O mesmo que --device: o pseudoterminal ou dispositivo serial a atender.</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Imprimir este texto.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Imprimir a versão.</translation>
    </message>
    <message>
        <source>Plays the X-ray generator on a serial line for the service console.
It serves the COM port named by --device and prints its name first: one end of a null-modem cable or of a pair of virtual COM ports, the console on the other end (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
The traffic follows, one line each: &quot;&gt;&gt; ST&quot; received, &quot;&lt;&lt; ST2&quot; sent, &quot;!! ...&quot; a protocol violation by the console.</source>
        <translation>Simula o gerador de raios X em uma linha serial para o console de serviço.
Ele atende a porta COM indicada por --device e imprime primeiro o nome dela: uma ponta de um cabo null-modem ou de um par de portas COM virtuais, o console na outra ponta (MENDORA_COM1=COM&lt;n&gt; mendora -P1).
Em seguida vem o tráfego, uma linha por quadro: &quot;&gt;&gt; ST&quot; recebido, &quot;&lt;&lt; ST2&quot; enviado, &quot;!! ...&quot; uma violação do protocolo pelo console.</translation>
    </message>
</context>
<context>
    <name>ctrMendoraConsole</name>
    <message>
        <source>Initializing Auto Calibration</source>
        <translation>Inicializando autocalibração</translation>
    </message>
    <message>
        <source>Exiting Auto Calibration</source>
        <translation>Saindo da autocalibração</translation>
    </message>
    <message>
        <source>Entering Auto Calibration</source>
        <translation>Entrando em autocalibração</translation>
    </message>
    <message>
        <source>Aborting Auto Calibration</source>
        <translation>Abortando autocalibração</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autocalibração</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Exiting Configuration</source>
        <translation>Saindo da configuração</translation>
    </message>
    <message>
        <source>Entering Configuration</source>
        <translation>Entrando em configuração</translation>
    </message>
    <message>
        <source>Exiting Calibration</source>
        <translation>Saindo da calibração</translation>
    </message>
    <message>
        <source>Entering Calibration</source>
        <translation>Entrando em calibração</translation>
    </message>
    <message>
        <source>Reading Exposure Counters</source>
        <translation>Lendo contadores de exposições</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Aguarde, por favor</translation>
    </message>
    <message>
        <source>Closing ...</source>
        <translation>Fechando ...</translation>
    </message>
    <message>
        <source>Communications ERROR</source>
        <translation>ERRO de comunicação</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Gerador</translation>
    </message>
    <message>
        <source>Powering Up</source>
        <translation>Ligando</translation>
    </message>
    <message>
        <source>Press Confirm to Start</source>
        <translation>Pressione Confirmar para iniciar</translation>
    </message>
    <message>
        <source>Or Dismiss to Exit</source>
        <translation>Ou Descartar para sair</translation>
    </message>
    <message>
        <source>No Answer from the Generator</source>
        <translation>Sem resposta do gerador</translation>
    </message>
    <message>
        <source>Press Prep and Expose</source>
        <translation>Pressione Prep e Expose</translation>
    </message>
    <message>
        <source>POWER UP THE GENERATOR</source>
        <translation>LIGUE O GERADOR</translation>
    </message>
    <message>
        <source>NOT OPEN</source>
        <translation>NÃO ABERTA</translation>
    </message>
    <message>
        <source>Trying again ...</source>
        <translation>Nova tentativa ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>EXPOSURE ABORTED BY BACK-UP TIMER</source>
        <translation>EXPOSIÇÃO ABORTADA PELO BACK-UP TIMER</translation>
    </message>
    <message>
        <source>WRONG AEC SELECTION</source>
        <translation>SELEÇÃO AEC ERRADA</translation>
    </message>
    <message>
        <source>WORKSTATION INTERLOCK</source>
        <translation>INTERTRAVAMENTO DE ESTAÇÃO</translation>
    </message>
    <message>
        <source>Read Exposure Counters</source>
        <translation>Ler contadores</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Calibração manual</translation>
    </message>
    <message>
        <source>RESET ERROR</source>
        <translation>REARMAR ERRO</translation>
    </message>
    <message>
        <source>EXPOSURE COUNTERS</source>
        <translation>CONTADORES DE EXPOSIÇÕES</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 1?</source>
        <translation>Deseja realmente zerar o contador de exposições RAD do tubo 1?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 2?</source>
        <translation>Deseja realmente zerar o contador de exposições RAD do tubo 2?</translation>
    </message>
    <message>
        <source>Do you really want to reset RAD exposure counter for tube 3?</source>
        <translation>Deseja realmente zerar o contador de exposições RAD do tubo 3?</translation>
    </message>
    <message>
        <source>Do you really want to reset fluoro time exposure counter?</source>
        <translation>Deseja realmente zerar o contador de tempo de fluoroscopia?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Protocol Error</source>
        <translation>Erro de protocolo</translation>
    </message>
    <message>
        <source>ATP Calibration Dip Switch Error</source>
        <translation>Erro DIP switch calibração ATP</translation>
    </message>
    <message>
        <source>Service console</source>
        <translation>Console de serviço</translation>
    </message>
    <message>
        <source>Exposure counters</source>
        <translation>Contadores de exposições</translation>
    </message>
    <message>
        <source>%1 counter</source>
        <translation>Contador %1</translation>
    </message>
    <message>
        <source>Hold ten seconds to reset the %1 counter</source>
        <translation>Segure dez segundos para zerar o contador %1</translation>
    </message>
    <message>
        <source>TUBE 3 RAD</source>
        <translation>TUBO 3 RAD</translation>
    </message>
    <message>
        <source>Reset question</source>
        <translation>Pergunta de zeragem</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Generator Service Mode</source>
        <translation>Modo de serviço do gerador</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versões de software</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Código de erro</translation>
    </message>
    <message>
        <source>Error description</source>
        <translation>Descrição do erro</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Actual Exposure Parameters</source>
        <translation>Parâmetros de exposição reais</translation>
    </message>
    <message>
        <source>Actual %1</source>
        <translation>%1 real</translation>
    </message>
    <message>
        <source>Go to User Mode</source>
        <translation>Ir ao modo usuário</translation>
    </message>
    <message>
        <source>Vexa Calibration</source>
        <translation>Calibração Vexa</translation>
    </message>
    <message>
        <source>VedurEzid Calibration</source>
        <translation>Calibração VedurEzid</translation>
    </message>
    <message>
        <source>Vexa calibration</source>
        <translation>Calibração Vexa</translation>
    </message>
    <message>
        <source>VedurEzid calibration</source>
        <translation>Calibração VedurEzid</translation>
    </message>
    <message>
        <source>Vexa Autotracking Analog Signals Calibration</source>
        <translation>Vexa autotracking: calibração dos sinais analógicos</translation>
    </message>
    <message>
        <source>ADC Readout</source>
        <translation>Leitura ADC</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>Ponto %1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Sends the %1 point</source>
        <translation>Envia o ponto %1</translation>
    </message>
    <message>
        <source>%1 ADC readout</source>
        <translation>Leitura ADC %1</translation>
    </message>
    <message>
        <source>REMOTE POSITIONER CONFIGURATION</source>
        <translation>CONFIGURAÇÃO DO POSICIONADOR REMOTO</translation>
    </message>
    <message>
        <source>Point parameter</source>
        <translation>Parâmetro do ponto</translation>
    </message>
    <message>
        <source>Parameter up</source>
        <translation>Parâmetro subir</translation>
    </message>
    <message>
        <source>Parameter down</source>
        <translation>Parâmetro descer</translation>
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
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Next Point</source>
        <translation>Próximo ponto</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>%1 parameter</source>
        <translation>Parâmetro %1</translation>
    </message>
    <message>
        <source>%1 ADC</source>
        <translation>ADC %1</translation>
    </message>
    <message>
        <source>Request calibration</source>
        <translation>Pedir calibração</translation>
    </message>
    <message>
        <source>SID up</source>
        <translation>SID subir</translation>
    </message>
    <message>
        <source>SID down</source>
        <translation>SID descer</translation>
    </message>
    <message>
        <source>Store New SID</source>
        <translation>Gravar novo SID</translation>
    </message>
    <message>
        <source>Stored SID</source>
        <translation>SID gravado</translation>
    </message>
    <message>
        <source>Request stored SID</source>
        <translation>Pedir SID gravado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>PT%1 Parameter</source>
        <translation>PT%1 Parâmetro</translation>
    </message>
    <message>
        <source>Please check comunication<byte value="xd"/>
between console and generator</source>
        <translation>Verifique a comunicação<byte value="xd"/>
entre console e gerador</translation>
    </message>
    <message>
        <source>Please check calibration dip switch <byte value="xd"/>
and toggle with power off</source>
        <translation>Verifique o DIP switch de calibração<byte value="xd"/>
e comute-o com o equipamento desligado</translation>
    </message>
    <message>
        <source>Leaves the current mode; in the idle state, ends the program</source>
        <translation>Sai do modo atual; em repouso, encerra o programa</translation>
    </message>
    <message>
        <source>SOFTWARE VERSIONS</source>
        <translation>VERSÕES DE SOFTWARE</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>Gerador %1</translation>
    </message>
    <message>
        <source>Ceiling Suspension Longitudinal Position</source>
        <translation>Suspensão de teto posição longitudinal</translation>
    </message>
    <message>
        <source>Table Tray Position Calibration</source>
        <translation>Calibração posição da bandeja da mesa</translation>
    </message>
    <message>
        <source>Table Tray Position</source>
        <translation>Posição da bandeja da mesa</translation>
    </message>
    <message>
        <source>Tube Alfa Calibration</source>
        <translation>Calibração tubo alfa</translation>
    </message>
    <message>
        <source>Tube Alfa Angle</source>
        <translation>Ângulo tubo alfa</translation>
    </message>
    <message>
        <source>Tube Beta Calibration</source>
        <translation>Calibração tubo beta</translation>
    </message>
    <message>
        <source>Tube Beta Angle</source>
        <translation>Ângulo tubo beta</translation>
    </message>
    <message>
        <source>SID Calibration</source>
        <translation>Calibração SID</translation>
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
        <translation>Este parâmetro é grande demais para um ponto de calibração: nada foi gravado.</translation>
    </message>
    <message>
        <source>Not an ADC reading (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Não é uma leitura ADC (um número inteiro de 0 a 32767): nada foi gravado.</translation>
    </message>
    <message>
        <source>Not a SID (a whole number from 0 to 32767): nothing was stored.</source>
        <translation>Não é um SID (um número inteiro de 0 a 32767): nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrASelFocusOrParam</name>
    <message>
        <source>     Select focus for mA auto calibration</source>
        <translation>     Selecione o foco para a autocalibração de mA</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grosso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>    Or extended memory location for auto calibration</source>
        <translation>    Ou posição de memória estendida a autocalibrar</translation>
    </message>
    <message>
        <source>Extended memory location</source>
        <translation>Posição de memória estendida</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Auto calibration selection</source>
        <translation>Seleção da autocalibração</translation>
    </message>
    <message>
        <source>Auto calibration of the mA of the chosen focus</source>
        <translation>Autocalibração dos mA do foco escolhido</translation>
    </message>
    <message>
        <source>Auto calibration of the extended memory location</source>
        <translation>Autocalibração da posição de memória estendida</translation>
    </message>
    <message>
        <source>Next extended memory location</source>
        <translation>Próxima posição de memória estendida</translation>
    </message>
    <message>
        <source>Previous extended memory location</source>
        <translation>Posição de memória estendida anterior</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrAWarning</name>
    <message>
        <source>You are about to enter the autocalibration procedure. </source>
        <translation>Você vai iniciar o procedimento de autocalibração. </translation>
    </message>
    <message>
        <source>For mA auto calibration,  it initializes all the calibrated currents for the focus selected. </source>
        <translation>Na autocalibração de mA todas as correntes calibradas do foco escolhido são reiniciadas. </translation>
    </message>
    <message>
        <source>For extended memory location auto calibration,  it initializes its value.</source>
        <translation>Em uma posição de memória estendida o valor dela é reiniciado.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Auto calibration warning</source>
        <translation>Aviso de autocalibração</translation>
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
        <translation>Verifique a DIP switch de calibração<byte value="xd"/>
e mude-a com o equipamento desligado</translation>
    </message>
</context>
<context>
    <name>dialogs::ctrSelWS</name>
    <message>
        <source>    Select a Workstation</source>
        <translation>    Selecione uma estação de trabalho</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Estação de trabalho</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Workstation selection</source>
        <translation>Seleção da estação de trabalho</translation>
    </message>
    <message>
        <source>Next workstation</source>
        <translation>Próxima estação de trabalho</translation>
    </message>
    <message>
        <source>Previous workstation</source>
        <translation>Estação de trabalho anterior</translation>
    </message>
    <message>
        <source>Select a Workstation</source>
        <translation>Selecione uma estação de trabalho</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Some settings of Mendora.ini were ignored.</source>
        <translation>Algumas configurações do Mendora.ini foram ignoradas.</translation>
    </message>
    <message>
        <source>Some switches of the command line were ignored.</source>
        <translation>Algumas opções da linha de comando foram ignoradas.</translation>
    </message>
    <message>
        <source>Cannot open port COM%1</source>
        <translation>Não é possível abrir a porta COM%1</translation>
    </message>
    <message>
        <source>Not a valid baudrate: %1</source>
        <translation>Taxa de baud inválida: %1</translation>
    </message>
    <message>
        <source>Device: %1
Reason: %2</source>
        <translation>Dispositivo: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Cannot Open Port: %1</source>
        <translation>Não é possível abrir a porta: %1</translation>
    </message>
    <message>
        <source>Brontix Generator Service  Application</source>
        <translation>Brontix Generator Service  Aplicativo</translation>
    </message>
</context>
<context>
    <name>frmSimulator</name>
    <message>
        <source>Initialization</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Normal Operation</source>
        <translation>Operação normal</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>RAD Exposure</source>
        <translation>Exposição RAD</translation>
    </message>
    <message>
        <source>FL Exposure</source>
        <translation>Exposição FL</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Autocalibration</source>
        <translation>Autocalibração</translation>
    </message>
    <message>
        <source>Tube Too Hot</source>
        <translation>Tubo muito quente</translation>
    </message>
    <message>
        <source>Confirm/Dismiss</source>
        <translation>Confirmar/Descartar</translation>
    </message>
    <message>
        <source>Autocal error</source>
        <translation>Erro de autocal</translation>
    </message>
    <message>
        <source>Autocal OK</source>
        <translation>Autocal OK</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Gerador</translation>
    </message>
    <message>
        <source>Generator state</source>
        <translation>Estado do gerador</translation>
    </message>
    <message>
        <source>Tube heat</source>
        <translation>Calor do tubo</translation>
    </message>
    <message>
        <source>Power Up</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Exposures</source>
        <translation>Exposições</translation>
    </message>
    <message>
        <source>Fluoroscopy</source>
        <translation>Fluoroscopia</translation>
    </message>
    <message>
        <source>Fluoroscopy time</source>
        <translation>Tempo de fluoroscopia</translation>
    </message>
    <message>
        <source>Errors and phases</source>
        <translation>Erros e fases</translation>
    </message>
    <message>
        <source>Code </source>
        <translation>Código </translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Código de erro</translation>
    </message>
    <message>
        <source>Raise Error</source>
        <translation>Gerar erro</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>The phase that Go to Phase reports</source>
        <translation>A fase que &quot;Ir para a fase&quot; informa</translation>
    </message>
    <message>
        <source>Go to Phase</source>
        <translation>Ir para a fase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Silent: the generator stops answering</source>
        <translation>Silêncio: o gerador para de responder</translation>
    </message>
    <message>
        <source>Protocol violations</source>
        <translation>Violações do protocolo</translation>
    </message>
    <message>
        <source>Show status polls</source>
        <translation>Mostrar consultas de estado</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfego</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Powering up: silent for a moment, then Initialization.</source>
        <translation>Ligando: em silêncio por um momento, depois inicialização.</translation>
    </message>
    <message>
        <source>Switched off: nothing answers on the line.</source>
        <translation>Desligado: nada responde na linha.</translation>
    </message>
    <message>
        <source>Error %1 raised.</source>
        <translation>Erro %1 gerado.</translation>
    </message>
    <message>
        <source>RAD exposure with the current technique.</source>
        <translation>Exposição RAD com a técnica atual.</translation>
    </message>
    <message>
        <source>No exposure: the generator must be idle in Normal Operation or Calibration, with exposures enabled by the console.</source>
        <translation>Sem exposição: o gerador deve estar em repouso em operação normal ou calibração, com exposições habilitadas pelo console.</translation>
    </message>
    <message>
        <source>Fluoroscopy for %1 s.</source>
        <translation>Fluoroscopia por %1 s.</translation>
    </message>
    <message>
        <source>No fluoroscopy: the generator must be idle in Normal Operation, with exposures enabled by the console.</source>
        <translation>Sem fluoroscopia: o gerador deve estar em repouso em operação normal, com exposições habilitadas pelo console.</translation>
    </message>
    <message>
        <source>Reported phase %1 %2.</source>
        <translation>Fase informada %1 %2.</translation>
    </message>
    <message>
        <source>Silent: the console should report a communications error after about 30 seconds.</source>
        <translation>Silêncio: o console deve informar um erro de comunicação após cerca de 30 segundos.</translation>
    </message>
    <message>
        <source>Answering again.</source>
        <translation>Respondendo novamente.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Powered, not answering yet</source>
        <translation>Ligado, ainda sem responder</translation>
    </message>
    <message>
        <source>Phase %1 %2</source>
        <translation>Fase %1 %2</translation>
    </message>
    <message>
        <source> (silent)</source>
        <translation> (em silêncio)</translation>
    </message>
    <message>
        <source>Tube heat %1 %</source>
        <translation>Calor do tubo %1 %</translation>
    </message>
    <message>
        <source>No protocol violation by the console.</source>
        <translation>Nenhuma violação do protocolo pelo console.</translation>
    </message>
    <message>
        <source>Protocol violations by the console: %1; last: %2 in phase %3 (%4)</source>
        <translation>Violações do protocolo pelo console: %1; última: %2 na fase %3 (%4)</translation>
    </message>
    <message>
        <source>Generator Simulator</source>
        <translation>Simulador de gerador</translation>
    </message>
    <message>
        <source>Error %1 raised: %2.</source>
        <translation>Erro %1 provocado: %2.</translation>
    </message>
    <message>
        <source>Powered up: the generator is in Normal Operation.</source>
        <translation>Ligado: o gerador está em operação normal.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>

Mendora starts with its default settings and keeps no files. Remove what is in the way, or name a folder with MENDORA_HOME, and start Mendora again.</source>
        <translation>

O Mendora inicia com as configurações padrão e não guarda arquivos. Remova o que está no caminho, ou indique uma pasta com MENDORA_HOME, e inicie o Mendora novamente.</translation>
    </message>
    <message>
        <source>The folder for Mendora&apos;s files cannot be used.</source>
        <translation>A pasta dos arquivos do Mendora não pode ser usada.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>mendora: no display was found; the console needs one for its window.
Start it in a desktop session, or without a screen as
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(the console against its built-in generator simulator). --help, --version, --paths
and --list-ports need no display.
</source>
        <translation>mendora: nenhuma tela encontrada; o console precisa de uma para a sua janela.
Inicie-o em uma sessão de desktop, ou sem tela com
    QT_QPA_PLATFORM=offscreen mendora -Simulate
(o console com o seu simulador de gerador embutido). --help, --version, --paths
e --list-ports não precisam de tela.
</translation>
    </message>
    <message>
        <source>Check the generator before it is used.</source>
        <translation>Verifique o gerador antes de usá-lo.</translation>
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
        <translation>Uso: mendora [-P&lt;dígito&gt;] [-S&lt;baud&gt;] [-FitToScreen] [-ResetCounters] [-VEXA]
             [-Simulate] [-replay TRACE] [-logFile] [-swsync]
     mendora --help | --version | --paths | --list-ports

O console de serviço de um gerador de raios X em uma linha serial.

Opções curtas (cada uma após um &quot;-&quot;; maiúsculas e minúsculas contam; com um &quot;-&quot;
na linha de comando o Mendora.ini não é lido):
  -P&lt;dígito&gt;      número da porta serial de 1 a 6 (padrão 1)
  -S&lt;baud&gt;        taxa de baud, 9600 ou 19200 (padrão 19200)
  -FitToScreen    ocupar a tela inteira
  -ResetCounters  oferecer a zeragem dos contadores de exposições
  -VEXA           oferecer a calibração do autotracking
  -Simulate       falar com um simulador de gerador dentro do programa, não com uma
                  porta serial
  -replay TRACE   com -Simulate: em vez disso, o lado do gerador de um trace gravado
  -logFile        gravar o tráfego em log.txt na pasta do programa
  -swsync         oferecer o botão Expose do painel para exposições sincronizadas
                  por software

Opções (apenas como argumentos inteiros, respondidas sem iniciar o console):
  --help          imprimir este texto
  --version       imprimir a versão
  --paths         imprimir a pasta do programa e os arquivos dela, criando a pasta quando
                  ainda não existe; status de saída 1 quando ela não pode ser criada
  --list-ports    imprimir as portas seriais deste sistema e o dispositivo de cada
                  número de porta

Idioma (também como argumento inteiro):
  --language CODE o idioma dos textos: de, es, fr, it, pt_BR, ou en para inglês
                  (padrão: LANGUAGE em [CONFIG] do Mendora.ini, senão o da área de
                  trabalho)

Ambiente:
  MENDORA_HOME    a pasta do programa
  MENDORA_COM&lt;n&gt;  o dispositivo da porta número n (MENDORA_COM1=/dev/ttyUSB0)

A pasta do programa é MENDORA_HOME quando definida; senão a própria pasta do
programa quando contém Mendora.ini; senão a pasta de dados do usuário
(~/.local/share/Mendora), criada no primeiro início. Ela contém Mendora.ini
(configurações de início, [CONFIG] e [PORTS]), temp.ini (opções do gerador),
error_info.txt (descrições de erros) e log.txt (registro do tráfego).
Sem MENDORA_COM&lt;n&gt; o dispositivo da porta n é a chave COM&lt;n&gt; de [PORTS] no
Mendora.ini, senão /dev/ttyS&lt;n-1&gt;.

Ao lado dele: brontix-sim, o simulador de gerador em um pseudoterminal, e
mendora-report, que reescreve o relatório de serviço de uma visita a partir do seu
rastro. [REPORT] no Mendora.ini informa a empresa, o técnico, o cliente, o hospital, a
sala e a ordem de serviço do relatório.

Veja mendora(1).
</translation>
    </message>
    <message>
        <source>Try mendora --help.
</source>
        <translation>Veja mendora --help.
</translation>
    </message>
</context>
<context>
    <name>mendora-report --help</name>
    <message>
        <source>Rebuilds the service report of a visit (HTML and PDF) from its trace. Who made the visit and where come from the trace ([REPORT] of Mendora.ini at the visit); the options below fill or replace them.</source>
        <translation>Reconstrói o relatório de serviço de uma visita (HTML e PDF) a partir do trace. Quem fez a visita e onde vem do trace ([REPORT] do Mendora.ini na visita); as opções abaixo completam ou substituem isso.</translation>
    </message>
    <message>
        <source>The trace file.</source>
        <translation>O arquivo de trace.</translation>
    </message>
    <message>
        <source>Write the report into this folder (default: the current folder).</source>
        <translation>Gravar o relatório nesta pasta (padrão: a pasta atual).</translation>
    </message>
    <message>
        <source>The language of the texts: de, es, fr, it, pt_BR, or en for English (default: the desktop&apos;s).</source>
        <translation>O idioma dos textos: de, es, fr, it, pt_BR, ou en para inglês (padrão: o da área de trabalho).</translation>
    </message>
    <message>
        <source>Print this text.</source>
        <translation>Imprimir este texto.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Imprimir a versão.</translation>
    </message>
    <message>
        <source>The service company.</source>
        <translation>A empresa de serviço.</translation>
    </message>
    <message>
        <source>The technician.</source>
        <translation>O técnico.</translation>
    </message>
    <message>
        <source>The customer who signs the report.</source>
        <translation>O cliente que assina o relatório.</translation>
    </message>
    <message>
        <source>The hospital or site.</source>
        <translation>O hospital ou o local.</translation>
    </message>
    <message>
        <source>The room of the equipment.</source>
        <translation>A sala do equipamento.</translation>
    </message>
    <message>
        <source>The work order number.</source>
        <translation>O número da ordem de serviço.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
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
        <translation>O usuário que executa o Mendora precisa ter permissão para usar %1.</translation>
    </message>
    <message>
        <source>The user running Mendora%1 is not allowed to use %2.</source>
        <translation>O usuário que executa o Mendora%1 não tem permissão para usar %2.</translation>
    </message>
    <message>
        <source> Serial devices usually belong to the group &quot;dialout&quot;: add the user to it with
    sudo usermod -aG dialout $USER
then log out and log in again.</source>
        <translation> Dispositivos seriais costumam pertencer ao grupo &quot;dialout&quot;: adicione o usuário com
    sudo usermod -aG dialout $USER
depois saia da sessão e entre novamente.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which may not use it either: a udev rule must give it to a group such as &quot;dialout&quot;.</source>
        <translation> Ele pertence ao grupo &quot;%1&quot;, que também não pode usá-lo: uma regra udev precisa entregá-lo a um grupo como &quot;dialout&quot;.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;, which the user is in already: something else keeps the device from the user.</source>
        <translation> Ele pertence ao grupo &quot;%1&quot;, do qual o usuário já faz parte: outra coisa impede o usuário de usar o dispositivo.</translation>
    </message>
    <message>
        <source> The user is in the group &quot;%1&quot; already, but this session started before: log out and log in again.</source>
        <translation> O usuário já está no grupo &quot;%1&quot;, mas esta sessão começou antes: saia da sessão e entre novamente.</translation>
    </message>
    <message>
        <source> It belongs to the group &quot;%1&quot;: add the user to it with
    sudo usermod -aG %1 $USER
then log out and log in again.</source>
        <translation> Ele pertence ao grupo &quot;%1&quot;: adicione o usuário com
    sudo usermod -aG %1 $USER
depois saia da sessão e entre novamente.</translation>
    </message>
</context>
<context>
    <name>portOpenHint</name>
    <message>
        <source>Another program holds %1: Windows lets one program at a time use a COM port. Close it (a terminal program, a second Mendora, a modem or synchronisation tool) and open the port again.</source>
        <translation>Outro programa ocupa %1: o Windows deixa um só programa por vez usar uma porta COM. Feche-o (um programa de terminal, um segundo Mendora, uma ferramenta de modem ou de sincronização) e abra a porta de novo.</translation>
    </message>
    <message>
        <source>This PC has no %1; its COM ports: %2. &quot;mendora --list-ports&quot; says which adapter each is (the Device Manager lists them under &quot;Ports (COM &amp; LPT)&quot;); name the adapter&apos;s port for the port number in Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</source>
        <translation>Este PC não tem %1; suas portas COM: %2. &quot;mendora --list-ports&quot; diz qual adaptador é cada uma (o Gerenciador de Dispositivos as lista em &quot;Portas (COM e LPT)&quot;); informe a porta do adaptador para o número da porta no Mendora.ini, [PORTS] COM&lt;n&gt;=COM&lt;m&gt;.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
</context>
</TS>
